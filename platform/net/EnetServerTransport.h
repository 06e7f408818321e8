#pragma once

#include "platform/net/ServerTransport.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform::net {

/// The server side of the UDP transport (ENet): channel 0 reliable and ordered, channel 1
/// unreliable and sequenced. Packets are held until Flush and then leave together.
class EnetServerTransport : public ServerTransport {
public:
    /// Listens on address:port (port 0 picks a free one) for up to maxConnections peers; empty,
    /// with the reason in error, when the socket cannot be opened.
    static std::unique_ptr<EnetServerTransport> Listen(const std::string& address,
                                                       std::uint16_t port,
                                                       std::size_t maxConnections,
                                                       std::string& error);
    ~EnetServerTransport() override;

    /// The port actually listened on.
    std::uint16_t Port() const;
    /// Appends what happened, waiting up to waitMs for the first event.
    void Poll(std::vector<TransportEvent>& events, int waitMs) override;
    /// Queues a packet to one connection until the next flush.
    void Send(ConnectionId connection, Channel channel,
              std::span<const std::uint8_t> bytes) override;
    /// Queues one shared packet to several connections until the next flush.
    void Broadcast(std::span<const ConnectionId> connections, Channel channel,
                   std::span<const std::uint8_t> bytes) override;
    /// Flushes, then closes a connection once its packets are out.
    void Disconnect(ConnectionId connection) override;
    /// Sends everything queued now.
    void Flush() override;

private:
    struct Host;
    explicit EnetServerTransport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

}  // namespace platform::net

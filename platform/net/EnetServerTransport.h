#pragma once

#include "platform/net/ServerTransport.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform::net {

/// The server side of the UDP transport (ENet): channel 0 reliable and ordered, channel 1
/// unreliable and sequenced. Packets are held until Flush and then leave together, and ENet's
/// liveness probes of a peer leave with them rather than in datagrams of their own.
class EnetServerTransport : public ServerTransport {
public:
    /// How many peers the socket keeps at once.
    struct Capacity {
        /// Most peers at once, half-open ones included.
        std::size_t peers = 64;
        /// Most peers from one address at once (0: no limit).
        std::size_t peersPerAddress = 0;
        /// Connections the server should accept; the peers beyond them are headroom.
        std::size_t sessions = 64;
    };

    /// Datagrams the socket has sent and received so far; the counts wrap at 2^32.
    struct Traffic {
        std::uint32_t datagramsSent = 0;
        std::uint32_t datagramsReceived = 0;
    };

    /// Room for sessions connections (perAddress each) plus spare peers to refuse the rest with.
    static Capacity WithHeadroom(std::size_t sessions, std::size_t perAddress);

    /// Listens on address:port (port 0 picks a free one) with capacity; empty, with the reason
    /// in error, when the socket cannot be opened.
    static std::unique_ptr<EnetServerTransport> Listen(const std::string& address,
                                                       std::uint16_t port, Capacity capacity,
                                                       std::string& error);
    ~EnetServerTransport() override;

    /// The port actually listened on.
    std::uint16_t Port() const;
    /// Datagrams sent and received since the socket opened.
    Traffic Counted() const;
    /// Appends what happened, waiting up to waitMs on the socket for the first event.
    void Poll(std::vector<TransportEvent>& events, int waitMs) override;
    /// Queues a packet to one connection until the next flush.
    void Send(ConnectionId connection, Channel channel,
              std::span<const std::uint8_t> bytes) override;
    /// Queues one shared packet to several connections until the next flush.
    void Broadcast(std::span<const ConnectionId> connections, Channel channel,
                   std::span<const std::uint8_t> bytes) override;
    /// Queues a reliable packet whose loss with its connection is remembered.
    void SendTracked(ConnectionId connection, std::span<const std::uint8_t> bytes) override;
    /// The tracked packets of an ended connection that were never acknowledged, in sending order.
    std::vector<std::vector<std::uint8_t>> TakeUndelivered(ConnectionId connection) override;
    /// Flushes, then closes a connection once its packets are out.
    void Disconnect(ConnectionId connection) override;
    /// Sends everything queued now.
    void Flush() override;
    /// Empties handled events, keeping small packet buffers for the next polls.
    void Recycle(std::vector<TransportEvent>& events) override;

private:
    struct Host;
    explicit EnetServerTransport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

}  // namespace platform::net

#pragma once

#include "platform/net/ClientTransport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::net {

/// The client side of the UDP transport (ENet), with the server's channel layout.
class EnetClientTransport : public ClientTransport {
public:
    /// Starts connecting to host:port from localAddress (any when empty); empty, with the reason
    /// in error, when that cannot begin. The connection itself is reported by Poll.
    static std::unique_ptr<EnetClientTransport> Connect(const std::string& host, std::uint16_t port,
                                                        std::string& error,
                                                        const std::string& localAddress = {});
    ~EnetClientTransport() override;

    /// Appends what happened, waiting up to waitMs for the first event.
    void Poll(std::vector<TransportEvent>& events, int waitMs) override;
    /// Queues a packet to the server.
    void Send(Channel channel, std::span<const std::uint8_t> bytes) override;
    /// Closes the connection after the queued packets.
    void Disconnect() override;

private:
    struct Host;
    explicit EnetClientTransport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

}  // namespace platform::net

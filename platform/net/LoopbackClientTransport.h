#pragma once

#include "platform/net/ClientTransport.h"

namespace platform::net {

class LoopbackNetwork;

/// The connecting end of an in-process network (made by LoopbackNetwork::Connect).
class LoopbackClientTransport : public ClientTransport {
public:
    /// Uses link of network as endpoint; link 0 means nobody listened.
    LoopbackClientTransport(LoopbackNetwork& network, int endpoint, ConnectionId link);
    /// Drops the connection at once.
    ~LoopbackClientTransport() override;

    /// Pumps the network and hands over this end's events.
    void Poll(std::vector<TransportEvent>& events, int waitMs) override;
    /// Queues a packet to the server.
    void Send(Channel channel, std::span<const std::uint8_t> bytes) override;
    /// Closes the connection once its reliable packets are through.
    void Disconnect() override;

private:
    LoopbackNetwork& network_;
    int endpoint_;
    ConnectionId link_;
};

}  // namespace platform::net

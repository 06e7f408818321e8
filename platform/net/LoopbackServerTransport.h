#pragma once

#include "platform/net/ServerTransport.h"

#include <string>

namespace platform::net {

class LoopbackNetwork;

/// The listening end of an in-process network (made by LoopbackNetwork::Listen).
class LoopbackServerTransport : public ServerTransport {
public:
    /// Listens on address of network as endpoint.
    LoopbackServerTransport(LoopbackNetwork& network, int endpoint, std::string address);
    /// Stops listening and drops every connection.
    ~LoopbackServerTransport() override;

    /// Pumps the network and hands over this end's events.
    void Poll(std::vector<TransportEvent>& events, int waitMs) override;
    /// Queues a packet to one connection.
    void Send(ConnectionId connection, Channel channel,
              std::span<const std::uint8_t> bytes) override;
    /// Closes a connection once its reliable packets are through.
    void Disconnect(ConnectionId connection) override;

private:
    LoopbackNetwork& network_;
    int endpoint_;
    std::string address_;
};

}  // namespace platform::net

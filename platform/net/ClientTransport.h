#pragma once

#include "platform/net/TransportEvent.h"

#include <span>
#include <vector>

namespace platform::net {

/// The client side of a packet transport: one connection to a server, two channels.
class ClientTransport {
public:
    virtual ~ClientTransport() = default;
    /// Appends what happened since the last poll, waiting up to waitMs for the first event.
    virtual void Poll(std::vector<TransportEvent>& events, int waitMs) = 0;
    /// Queues a packet to the server.
    virtual void Send(Channel channel, std::span<const std::uint8_t> bytes) = 0;
    /// Closes the connection once queued reliable packets are delivered; no event follows.
    virtual void Disconnect() = 0;
};

}  // namespace platform::net

#pragma once

#include "platform/net/TransportEvent.h"

#include <span>
#include <vector>

namespace platform::net {

/// The server side of a packet transport: many connections, two channels.
class ServerTransport {
public:
    virtual ~ServerTransport() = default;
    /// Appends what happened since the last poll, waiting up to waitMs for the first event.
    virtual void Poll(std::vector<TransportEvent>& events, int waitMs) = 0;
    /// Queues a packet to one connection.
    virtual void Send(ConnectionId connection, Channel channel,
                      std::span<const std::uint8_t> bytes) = 0;
    /// Queues the same packet to several connections.
    virtual void Broadcast(std::span<const ConnectionId> connections, Channel channel,
                           std::span<const std::uint8_t> bytes) {
        for (ConnectionId connection : connections) Send(connection, channel, bytes);
    }
    /// Queues a reliable packet that TakeUndelivered returns if its connection ends unacknowledged.
    virtual void SendTracked(ConnectionId connection, std::span<const std::uint8_t> bytes) {
        Send(connection, Channel::Reliable, bytes);
    }
    /// The tracked packets of an ended connection that never got through, in sending order.
    virtual std::vector<std::vector<std::uint8_t>> TakeUndelivered(ConnectionId connection) {
        (void)connection;
        return {};
    }
    /// Closes a connection once its queued reliable packets are delivered; no event follows.
    virtual void Disconnect(ConnectionId connection) = 0;
    /// Puts queued packets on the wire now.
    virtual void Flush() {}
    /// Empties handled events; a transport may keep their buffers for the packets it receives next.
    virtual void Recycle(std::vector<TransportEvent>& events) { events.clear(); }
};

}  // namespace platform::net

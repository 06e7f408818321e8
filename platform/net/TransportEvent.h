#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

/// A connection as a server transport numbers it.
using ConnectionId = std::uint32_t;

/// Delivery class of a packet.
enum class Channel : std::uint8_t {
    Reliable = 0,    ///< arrives once and in order
    Unreliable = 1,  ///< may be lost or reordered
};

/// Something that happened on a transport.
struct TransportEvent {
    /// Kind of event.
    enum class Type { Connected, Disconnected, Received };
    Type type = Type::Received;
    /// The connection it happened on (always 0 on a client transport).
    ConnectionId connection = 0;
    /// Channel of a received packet.
    Channel channel = Channel::Reliable;
    /// Bytes of a received packet.
    std::vector<std::uint8_t> data;
    /// Why a connection ended.
    std::string reason;
    /// Network address a new connection comes from (empty when the wire has none).
    std::string address;

    /// A new connection, from address when the wire knows one.
    static TransportEvent Connected(ConnectionId connection, std::string address = {}) {
        TransportEvent event;
        event.type = Type::Connected;
        event.connection = connection;
        event.address = std::move(address);
        return event;
    }
    /// A connection that ended, and why.
    static TransportEvent Disconnected(ConnectionId connection, std::string reason) {
        TransportEvent event;
        event.type = Type::Disconnected;
        event.connection = connection;
        event.reason = std::move(reason);
        return event;
    }
    /// A packet that arrived.
    static TransportEvent Received(ConnectionId connection, Channel channel,
                                   std::vector<std::uint8_t> data) {
        TransportEvent event;
        event.connection = connection;
        event.channel = channel;
        event.data = std::move(data);
        return event;
    }
};

}  // namespace platform::net

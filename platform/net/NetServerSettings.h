#pragma once

#include "platform/net/NetLimits.h"

#include <cstddef>

namespace platform::net {

/// Limits a room server runs with.
struct NetServerSettings {
    /// Most rooms open at once.
    int maxRooms = 1000;
    /// Most players in one room (never above NetLimits::kMaxPlayersPerRoom).
    int maxPlayersPerRoom = NetLimits::kMaxPlayersPerRoom;
    /// Most connections at once; more are refused.
    std::size_t maxConnections = 4000;
    /// Messages per second one connection may send on average.
    double messagesPerSecond = 200.0;
    /// Messages one connection may send in a burst.
    double messageBurst = 400.0;
    /// Most buffered calls one player may keep in its room.
    int maxBufferedPerPlayer = 256;
    /// Seconds a new connection has to introduce itself before it is dropped.
    double helloTimeout = 5.0;
    /// Seconds outgoing packets are gathered before they are sent together; under load this
    /// turns many small datagrams per player into few, at the price of that much latency.
    double flushInterval = 0.005;
    /// Seconds view states are held before they are relayed together. States are stamped with
    /// the time they arrived, so holding them delays remote copies but does not distort them.
    double viewStateInterval = 1.0 / 15.0;
    /// Dropped messages of one connection logged one by one before the log is summarised.
    int dropsLoggedInFull = 10;
};

}  // namespace platform::net

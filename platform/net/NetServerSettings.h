#pragma once

#include "platform/net/NetLimits.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform::net {

/// Limits a room server runs with.
struct NetServerSettings {
    /// Most rooms open at once.
    int maxRooms = 1000;
    /// Most players in one room (never above NetLimits::kMaxPlayersPerRoom).
    int maxPlayersPerRoom = NetLimits::kMaxPlayersPerRoom;
    /// Most connections at once; more are refused with "server is full".
    std::size_t maxConnections = 4000;
    /// Most connections from one network address at once (0: no limit).
    std::size_t maxConnectionsPerAddress = 32;
    /// Most rooms that players from one network address may have opened at once (0: no limit).
    int maxRoomsPerAddress = 8;
    /// Share of maxRooms one game version may hold (at least one room), so that clients with a
    /// made-up version cannot take every room.
    double maxRoomShareOfVersion = 0.5;
    /// Room properties that only the master client may change once they are set (any player may
    /// write the first value).
    std::vector<std::string> masterRoomProperties = {"st"};
    /// Messages per second one connection may send on average.
    double messagesPerSecond = 200.0;
    /// Messages one connection may send in a burst.
    double messageBurst = 400.0;
    /// Most buffered calls one player may keep in its room.
    int maxBufferedPerPlayer = 256;
    /// Seconds a new connection has to introduce itself before it is dropped.
    double helloTimeout = 2.0;
    /// Seconds a connection may stay outside rooms, after its hello or after leaving a room,
    /// before it is dropped.
    double joinTimeout = 5.0;
    /// Messages past the rate that a sender's reliable requests may run ahead (they are still
    /// handled, and the sender is told to slow down); beyond it the sender is disconnected.
    double reliableOverrun = 200.0;
    /// Seconds outgoing packets are gathered before they are sent together; under load this
    /// turns many small datagrams per player into few, at the price of that much latency.
    double flushInterval = 0.002;
    /// Least seconds between two reads of the transport while packets keep coming: a busy
    /// server takes them in batches (which spares the wire library a walk over every peer for
    /// each packet) while an idle one waits on the socket and answers at once.
    double batchInterval = 0.002;
    /// Seconds view states are held before they are relayed together. States are stamped with
    /// the time they arrived, so holding them delays remote copies but does not distort them.
    double viewStateInterval = 1.0 / 15.0;
    /// Dropped messages of one connection logged one by one before the log is summarised.
    int dropsLoggedInFull = 10;
};

}  // namespace platform::net

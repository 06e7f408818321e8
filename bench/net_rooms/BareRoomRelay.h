#pragma once

namespace bench::rooms {

class ServerReport;

/// The floor under the room server: a relay written directly on ENet with the room server's
/// host and peer settings and cadence, and nothing else. A player names its room in its first
/// reliable packet; its unreliable packets are pet states, held and sent on to the other players
/// of its room in one packet per receiver and tick, or pings, echoed as they came.
[[noreturn]] void ServeBareRooms(ServerReport& report);

/// The first byte of the bare relay's packets to players (a ping echo keeps the ping's own).
enum class BareKind : unsigned char {
    Seats = 0xB0,  ///< then the room's player count, one byte
    Batch = 0xB1,  ///< then a 16-bit count of entries, each a 16-bit length and a state packet
};

}  // namespace bench::rooms

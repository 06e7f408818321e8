#pragma once

#include <cstdint>
#include <string>

namespace platform::net {

/// Why the server turned down one request of a client that stays connected.
enum class RefusalCode : std::uint8_t {
    Malformed = 0,  ///< the message did not decode
    BeforeHello,    ///< a request before the hello
    SecondHello,    ///< a hello after the first
    BadName,        ///< a player name that is empty, too long or not printable UTF-8
    BadRoomName,    ///< a room name that is empty, too long or not printable UTF-8
    ValueTooLong,   ///< a text, key or value over its limit
    AlreadyInRoom,  ///< a join while in a room
    NotInRoom,      ///< a room request outside a room
    NotYours,       ///< a write to another player's property, view or object
    MasterOnly,     ///< a write that only the master client may make
    UnknownTarget,  ///< a call to an unknown target or view, or about a missing object
    TooMany,        ///< over the number of properties or objects allowed
    BufferFull,     ///< a buffered call past the sender's cap, relayed without buffering
    SlowDown,       ///< over the message rate; unreliable messages were dropped
    Count           ///< number of codes
};

/// A refused request: its code and a reason for people.
struct Refusal {
    RefusalCode code = RefusalCode::Malformed;
    std::string reason;
};

}  // namespace platform::net

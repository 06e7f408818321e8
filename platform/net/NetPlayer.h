#pragma once

#include "platform/net/NetValue.h"

#include <cstdint>
#include <string>

namespace platform::net {

/// A player in the room as a client sees it.
struct NetPlayer {
    /// Id within the room; earlier joiners have lower ids.
    std::int32_t id = 0;
    /// Display name.
    std::string name;
    /// The player's properties (such as "score").
    NetProperties properties;
    /// Whether this is the client's own player.
    bool isLocal = false;
};

}  // namespace platform::net

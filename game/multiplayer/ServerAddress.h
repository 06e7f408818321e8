#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Where the room server listens: a host name or address and a UDP port.
struct ServerAddress {
    /// Host name or address.
    std::string host;
    /// UDP port, 1 to 65535.
    std::uint16_t port = 0;

    /// Reads "HOST:PORT" (the last colon splits); nothing for an empty host, a host with
    /// spaces or a port that is not a number from 1 to 65535.
    static std::optional<ServerAddress> Parse(std::string_view text);
};

}  // namespace game

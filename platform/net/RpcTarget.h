#pragma once

#include <cstdint>

namespace platform::net {

/// Who runs a remote call.
enum class RpcTarget : std::uint8_t {
    All = 0,           ///< everyone; the sender runs it at once, the others when it arrives
    Others = 1,        ///< everyone but the sender
    MasterClient = 2,  ///< the room's master client only (the sender too when it is the master)
    AllViaServer = 3,  ///< everyone, the sender included, in the order the server relays it
};

/// Number of targets a message may name.
inline constexpr std::uint8_t kRpcTargetCount = 4;

}  // namespace platform::net

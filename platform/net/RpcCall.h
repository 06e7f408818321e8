#pragma once

#include "platform/net/NetValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::net {

/// A remote call as it reaches a client.
struct RpcCall {
    /// Player who sent it.
    std::int32_t senderId = 0;
    /// View it is addressed to.
    std::int32_t viewId = 0;
    /// Method name.
    std::string method;
    /// Arguments in order.
    std::vector<NetValue> args;
};

}  // namespace platform::net

#pragma once

#include <string>
#include <string_view>

namespace platform::net {

/// What is wrong with a name (player, room, version, key, method or prefab): empty, not valid
/// UTF-8, or holding a control character. Empty when the name is fine.
std::string NameFault(std::string_view name);

}  // namespace platform::net

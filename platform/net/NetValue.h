#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform::net {

/// One value carried by a remote-call argument or a property: int, float, double, text, flag,
/// vector or rotation.
using NetValue = std::variant<std::int32_t, float, double, std::string, bool, glm::vec3, glm::quat>;

/// Named values of a room or a player, ordered by key.
using NetProperties = std::map<std::string, NetValue>;

}  // namespace platform::net

#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace platform::net {

/// A networked object: a prefab created on every client of the room, owned by one player.
struct NetObject {
    /// Id of the object's view.
    std::int32_t viewId = 0;
    /// Player who owns it and writes its view.
    std::int32_t ownerId = 0;
    /// Resource path of the prefab.
    std::string prefab;
    /// Where it was created.
    glm::vec3 position{0.0f};
    /// How it was turned when created.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform::net

#pragma once

#include <glm/glm.hpp>

namespace engine {

/// A half-line from a camera into the world.
struct CameraRay {
    /// Where it starts (on the near plane).
    glm::vec3 origin{0, 0, 0};
    /// Unit direction.
    glm::vec3 direction{0, 0, 1};

    /// The point at a distance along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

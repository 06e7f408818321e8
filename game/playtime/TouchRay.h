#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {
class Scene;
}

namespace game {

/// The nearest hit of a ray from the scene's main camera through a screen point, against the
/// layers of a mask; nothing without a camera.
std::optional<engine::RaycastHit> TouchRay(const engine::Scene& scene, glm::vec2 screenPoint,
                                           int layerMask);

}  // namespace game

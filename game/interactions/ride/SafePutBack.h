#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

/// Where a pet that was carried may be set down: a point with ground under it and no solid
/// collider where its body would stand, tested against the physics world; when the wanted point
/// is blocked or has no floor, the nearest clear point on the navigation mesh around it.
struct SafePutBack {
    /// The point to set the pet's root down at, as near to the wanted one as is safe.
    static glm::vec3 PointNear(const engine::Scene& scene, const engine::GameObject& pet,
                               glm::vec3 wanted);
    /// Whether the pet's body fits at a point and stands on something there.
    static bool IsClear(const engine::Scene& scene, const engine::GameObject& pet,
                        glm::vec3 point);
};

}  // namespace game

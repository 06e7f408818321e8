#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {

class Scene;

/// Scene queries for game code: each asks the scene's physics world and finds nothing when the
/// scene has none.
struct Physics {
    /// The nearest hit along a ray.
    static std::optional<RaycastHit> Raycast(const Scene& scene, glm::vec3 origin,
                                             glm::vec3 direction, float maxDistance,
                                             int layerMask = LayerMask::kAll,
                                             bool hitTriggers = true);
    /// Every hit along a ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Scene& scene, glm::vec3 origin,
                                              glm::vec3 direction, float maxDistance,
                                              int layerMask = LayerMask::kAll,
                                              bool hitTriggers = true);
    /// The nearest hit between two points.
    static std::optional<RaycastHit> Linecast(const Scene& scene, glm::vec3 start, glm::vec3 end,
                                              int layerMask = LayerMask::kAll,
                                              bool hitTriggers = true);
    /// The nearest hit of a swept sphere.
    static std::optional<RaycastHit> SphereCast(const Scene& scene, glm::vec3 origin, float radius,
                                                glm::vec3 direction, float maxDistance,
                                                int layerMask = LayerMask::kAll,
                                                bool hitTriggers = true);
    /// The highest a hit of the same SphereCast can lie (see PhysicsWorld::SphereCastTop).
    static std::optional<float> SphereCastTop(const Scene& scene, glm::vec3 origin, float radius,
                                              glm::vec3 direction, float maxDistance,
                                              int layerMask = LayerMask::kAll,
                                              bool hitTriggers = true);
    /// Every collider overlapping a sphere.
    static std::vector<Collider*> OverlapSphere(const Scene& scene, glm::vec3 center, float radius,
                                                int layerMask = LayerMask::kAll,
                                                bool hitTriggers = true);
};

}  // namespace engine

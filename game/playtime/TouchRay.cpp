/*
 * Casts a ray through a screen point from the main camera and returns what physics reports for the
 * masked layers. The largest float as length leaves the ray without a practical limit.
 */
#include "game/playtime/TouchRay.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"

#include <limits>

namespace game {

std::optional<engine::RaycastHit> TouchRay(const engine::Scene& scene, glm::vec2 screenPoint,
                                           int layerMask) {
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (!camera) return std::nullopt;
    const engine::CameraRay ray = camera->ScreenPointToRay(screenPoint);
    return engine::Physics::Raycast(scene, ray.origin, ray.direction,
                                    std::numeric_limits<float>::max(), layerMask);
}

}  // namespace game

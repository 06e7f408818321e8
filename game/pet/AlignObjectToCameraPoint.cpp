/*
 * Recomputes the corner each frame from the camera's current field of view and aspect, so a resize
 * or zoom is followed.
 */
#include "game/pet/AlignObjectToCameraPoint.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"

#include <cmath>
#include <glm/glm.hpp>

namespace game {

void AlignObjectToCameraPoint::Start() {
    engine::Log::Info("AlignObjectToCameraPoint");
}

void AlignObjectToCameraPoint::Update() {
    const engine::Camera* view = camera.Get();
    if (!view) return;
    engine::Log::Debug(fmt::format("{}", view->fieldOfView));
    const float z = transform().localPosition().z;
    // Height of the view at distance z. With z 2 and a field of view of 90 degrees, h is 4; an
    // aspect of 1.5 makes w 6, and BottomLeft lands at (-3, -2, 2).
    const float h = 2 * z * std::tan(glm::radians(view->fieldOfView) / 2);
    const float w = h * view->aspect();
    engine::Log::Debug(fmt::format("w/h : {}/{}", w, h));
    const float side = AlignPoint == Align::BottomLeft ? -0.5f : 0.5f;
    transform().SetLocalPosition(glm::vec3(side * w, side * h, z));
}

}  // namespace game

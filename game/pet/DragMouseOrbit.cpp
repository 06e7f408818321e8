#include "game/pet/DragMouseOrbit.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace game {
namespace {

// Hits this close to the target are surfaces it touches, not walls in the way.
constexpr float kGraze = 0.01f;
// How far in front of a wall in the way the camera is pulled.
constexpr float kWallGap = 0.1f;

// Euler angles come in [0, 360); the orbit works in signed degrees.
float Signed(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void DragMouseOrbit::Describe(engine::TypeBuilder& b) {
    b.Field("target", &DragMouseOrbit::target)
        .Field("distance", &DragMouseOrbit::distance)
        .Field("xSpeed", &DragMouseOrbit::xSpeed)
        .Field("ySpeed", &DragMouseOrbit::ySpeed)
        .Field("yMinLimit", &DragMouseOrbit::yMinLimit)
        .Field("yMaxLimit", &DragMouseOrbit::yMaxLimit)
        .Field("distanceMin", &DragMouseOrbit::distanceMin)
        .Field("distanceMax", &DragMouseOrbit::distanceMax)
        .Field("smoothTime", &DragMouseOrbit::smoothTime)
        .Field("rotationYAxis", &DragMouseOrbit::rotationYAxis)
        .Field("rotationXAxis", &DragMouseOrbit::rotationXAxis)
        .Field("velocityX", &DragMouseOrbit::velocityX)
        .Field("velocityY", &DragMouseOrbit::velocityY);
}

float DragMouseOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void DragMouseOrbit::Awake() {
    if (target) return;
    if (engine::GameObject* pet = scene().Find("CharController")) target = &pet->transform();
}

void DragMouseOrbit::Start() {
    TakeCameraAngles();
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
        body->Constraints.bits |= 8 | 16 | 32;
}

void DragMouseOrbit::OnEnable() {
    TakeCameraAngles();
}

void DragMouseOrbit::TakeCameraAngles() {
    const glm::vec3 angles = transform().eulerAngles();
    rotationXAxis = Signed(angles.x);
    rotationYAxis = angles.y;
}

void DragMouseOrbit::ReadDrag() {
    const engine::Input& input = context().input;
    if (input.touchCount() != 1 || input.touches()[0].phase != engine::TouchPhase::Moved) return;
    const glm::vec2 moved = input.touches()[0].deltaPosition;
    velocityX += xSpeed * moved.x * distance * 0.02f;
    velocityY += ySpeed * moved.y * 0.02f;
}

void DragMouseOrbit::Turn() {
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
}

void DragMouseOrbit::LateUpdate() {
    const engine::Transform* followed = target.Get();
    if (!followed) return;
    ReadDrag();
    Turn();
    const glm::quat rotation = glm::angleAxis(glm::radians(rotationYAxis), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(rotationXAxis), glm::vec3(1, 0, 0));
    distance =
        std::clamp(distance - ZoomRate() * context().input.mouseScroll(), distanceMin, distanceMax);
    // The target's own colliders are not in the way (they are left out by the target's layer),
    // nor is the floor the target stands on, which the line only grazes at its start. A wall in
    // the way pulls the camera in front of it, and the distance stays pulled in.
    const int layer = followed->gameObject().layer;
    const int mask = layer == 0 ? engine::LayerMask::kAll
                                : engine::LayerMask::kAll & ~engine::LayerMask::Of(layer);
    const glm::vec3 centre = followed->position();
    const glm::vec3 toCamera = transform().position() - centre;
    const float reach = glm::length(toCamera);
    if (reach > kGraze) {
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(scene(), centre, toCamera, reach, mask, false)) {
            if (hit.distance <= kGraze) continue;
            distance = std::max(hit.distance - kWallGap, 0.0f);
            break;
        }
    }
    transform().SetPositionAndRotation(centre + rotation * glm::vec3(0, 0, -distance), rotation);
    const float share = std::clamp(time().deltaTime() * smoothTime, 0.0f, 1.0f);
    velocityX += (0 - velocityX) * share;
    velocityY += (0 - velocityY) * share;
}

}  // namespace game

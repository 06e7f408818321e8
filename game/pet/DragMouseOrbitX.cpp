/*
 * Feeds touch and mouse drags into the base camera's velocityX and velocityY, which the base
 * LateUpdate turns into angles by calling ReadDrag and then Turn. The two overrides belong
 * together: Turn expects the signs that ReadDrag gives the speeds.
 */
#include "game/pet/DragMouseOrbitX.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

void DragMouseOrbitX::Start() {
    DragMouseOrbit::Start();
    m_lastMousePosition = context().input.mousePosition();
}

void DragMouseOrbitX::ReadDrag() {
    const engine::Input& input = context().input;
    const glm::vec2 pointer = input.mousePosition();
    const bool held = input.GetMouseButton();
    // A new press starts from the current pointer, or the travel since the last drag would count
    // as one big step.
    if (held && !mouseWasHeld_) m_lastMousePosition = pointer;
    mouseWasHeld_ = held;
    if (input.touchCount() > 0) {
        const engine::Touch& first = input.touches()[0];
        if (first.phase == engine::TouchPhase::Began) m_lastMousePosition = pointer;
        if (first.phase == engine::TouchPhase::Moved) {
            // From rest, with xSpeed 120 and distance 5, a delta of 1 in x makes velocityX -60;
            // Turn subtracts it, so the yaw rises by 60.
            velocityX -= xSpeed * first.deltaPosition.x * distance * 0.1f;
            velocityY -= ySpeed * first.deltaPosition.y * 0.1f;
        }
    }
    if (held && PointerOnOwnCollider(pointer)) {
        const glm::vec2 moved = m_lastMousePosition - pointer;
        m_lastMousePosition = pointer;
        velocityX += moved.x * xSpeed * distance * 0.02f;
        velocityY += moved.y * ySpeed * 0.02f;
    }
}

void DragMouseOrbitX::Turn() {
    rotationYAxis -= velocityX;
    rotationXAxis = ClampAngle(rotationXAxis + velocityY, yMinLimit, yMaxLimit);
}

bool DragMouseOrbitX::PointerOnOwnCollider(glm::vec2 pointer) const {
    const engine::Camera* camera = engine::Camera::Main(scene());
    // Without a main camera or an own collider, only touches turn the camera.
    if (!camera || !gameObject().GetComponent<engine::Collider>()) return false;
    const engine::CameraRay ray = camera->ScreenPointToRay(pointer);
    auto hit = engine::Physics::Raycast(scene(), ray.origin, ray.direction, camera->farClipPlane);
    return hit && hit->collider && &hit->collider->gameObject() == &gameObject();
}

}  // namespace game

/*
 * Reacts to the first collision with an object tagged PlayerTag: it switches off the joysticks
 * found in the scene, starts the death animation and then destroys this component alone, so its
 * object stays in place.
 */
#include "game/survival/DeadCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/physics/Collision.h"
#include "game/pet/JoystickEventAnimator.h"

namespace game {

void DeadCollider::Describe(engine::TypeBuilder& b) {
    b.Field("PlayerTag", &DeadCollider::PlayerTag);
}

void DeadCollider::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    engine::Log::Infof("DeadCollider: {} touched {}", other->tag, gameObject().name);
    if (!other->CompareTag(PlayerTag)) return;
    for (engine::OnScreenJoystick* joystick : scene().FindObjectsOfType<engine::OnScreenJoystick>()) {
        joystick->SetEnabled(false);
        joystick->activated = false;
    }
    // The animator may sit on a child of the tagged object; without one the controls still stop.
    if (auto* pet = other->GetComponentInChildren<JoystickEventAnimator>(false)) pet->AnimateDead();
    scene().Destroy(*this);
}

}  // namespace game

/*
 * Disables the clip animation on this component's own object once something named "CharController"
 * hits it; nothing here enables it again.
 */
#include "game/frontend/StopAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collision.h"

namespace game {

void StopAnimation::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->name != "CharController") return;
    if (auto* animation = gameObject().GetComponent<engine::Animation>())
        animation->SetEnabled(false);
}

}  // namespace game

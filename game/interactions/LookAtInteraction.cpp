/*
 * Faces the object toward the target in one call, and hands over even when no target is set.
 */
#include "game/interactions/LookAtInteraction.h"

#include "engine/core/Log.h"

namespace game {

void LookAtInteraction::HandleInteraction() {
    engine::Log::Info("LookAtInteraction");
    if (engine::Transform* target = LookAt.Get()) transform().LookAt(target->position());
    HandleFollowOnInteraction();
}

}  // namespace game

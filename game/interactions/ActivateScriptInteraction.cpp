/*
 * Enables the referenced component before handing over, so the follow-on starts with it already
 * on; an empty reference skips only the enabling.
 */
#include "game/interactions/ActivateScriptInteraction.h"

#include "engine/core/Log.h"

namespace game {

void ActivateScriptInteraction::HandleInteraction() {
    engine::Log::Info("ActivateScriptInteraction");
    if (engine::Component* script = Script.Get()) script->SetEnabled(true);
    HandleFollowOnInteraction();
}

}  // namespace game

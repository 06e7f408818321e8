/*
 * Hands over first and looks the component up afterwards, so the follow-on starts before the
 * removal, and a component already gone by then is skipped.
 */
#include "game/interactions/DisableScriptInteraction.h"

#include "engine/core/Log.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void DisableScriptInteraction::HandleInteraction() {
    engine::Log::Info("DisableScriptInteraction");
    HandleFollowOnInteraction();
    if (engine::Component* script = Script.Get()) InteractionSteps::RemoveSelf(*script);
}

}  // namespace game

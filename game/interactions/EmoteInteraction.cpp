/*
 * Waits Delay seconds on a named timer, then plays the sound, triggers the reaction, retires if
 * asked and hands over, all in one call of Emote.
 */
#include "game/interactions/EmoteInteraction.h"

#include "engine/core/Log.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void EmoteInteraction::HandleInteraction() {
    engine::Log::Info("EmoteInteraction HandleInteraction");
    Invoke("Emote", Delay);
}

void EmoteInteraction::Emote() {
    StartAudio();
    InteractionSteps::Emote(gameObject());
    if (RemoveAfterShow) {
        InteractionSteps::RemoveSelf(*this);
        InteractionSteps::Untag(gameObject());
    }
    HandleFollowOnInteraction();
}

}  // namespace game

/*
 * Puts a pause into a chain of interactions: HandleInteraction schedules FollowOn by its
 * registered name and returns, and FollowOn later hands over.
 */
#include "game/interactions/DelayInteraction.h"

#include "engine/core/Log.h"

namespace game {

void DelayInteraction::HandleInteraction() {
    engine::Log::Info("DelayInteraction HandleInteraction");
    Invoke("FollowOn", TimeDelay);
}

void DelayInteraction::FollowOn() {
    HandleFollowOnInteraction();
}

}  // namespace game

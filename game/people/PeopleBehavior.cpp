/*
 * Shared steps for the concrete behaviours: counting and logging a disturbance, setting animation
 * triggers and drawing a random activity.
 */
#include "game/people/PeopleBehavior.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "game/core/Game.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void PeopleBehavior::CountBehaviourInteraction() {
    // Passing the behaviour itself lets the game know who was disturbed; without a game instance
    // nothing is counted.
    if (Game* game = Game::Instance()) game->CountBehaviourInteraction(*this);
}

void PeopleBehavior::BeginDisturbance(std::string_view logLine) {
    CountBehaviourInteraction();
    engine::Log::Info(logLine);
}

void PeopleBehavior::SetTrigger(std::string_view trigger) const {
    InteractionSteps::SetTriggerInChildren(gameObject(), trigger);
}

// Keeps the random source out of the header, where ChooseActivity casts the result to its enum; a
// count of 2 gives 0 or 1.
int PeopleBehavior::RandomIndex(int count) {
    return context().random.Range(0, count);
}

void PeopleBehavior::Describe(engine::TypeBuilder& b) {
    b.Operation("HandleInteraction", &PeopleBehavior::HandleInteraction);
}

}  // namespace game

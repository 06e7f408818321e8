/*
 * Halts an agent and starts the follow-on in the same call, even when no agent is set.
 */
#include "game/interactions/ride/DisableNavmeshInteraction.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

void DisableNavmeshInteraction::HandleInteraction() {
    engine::Log::Info("DisableNavmeshInteraction HandleInteraction");
    if (engine::NavMeshAgent* agent = NavmeshTarget.Get()) {
        // Nothing here restores the speed, so code that resumes the agent has to set it again as
        // well.
        agent->Speed = 0;
        agent->SetStopped(true);
    }
    HandleFollowOnInteraction();
}

void DisableNavmeshInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("NavmeshTarget", &DisableNavmeshInteraction::NavmeshTarget);
}

}  // namespace game

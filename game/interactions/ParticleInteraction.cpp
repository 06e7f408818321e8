/*
 * Sets the effect object's active state from TurnOn; an empty handle skips only that, not the
 * sound or hand-over.
 */
#include "game/interactions/ParticleInteraction.h"

#include "engine/core/Log.h"

namespace game {

void ParticleInteraction::HandleInteraction() {
    engine::Log::Info("ParticleInteraction HandleInteraction");
    if (engine::GameObject* particles = Particles.Get()) particles->SetActive(TurnOn);
    StartAudio();
    HandleFollowOnInteraction();
}

}  // namespace game

/*
 * Schedules its own object's removal once, in Start, which is the only place that reads the
 * lifetime.
 */
#include "game/minigames/swing/ParticleDestroy.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"

namespace game {

void ParticleDestroy::Describe(engine::TypeBuilder& b) {
    b.Field("lifetime", &ParticleDestroy::lifetime);
}

void ParticleDestroy::Start() {
    scene().Destroy(gameObject(), lifetime);
}

}  // namespace game

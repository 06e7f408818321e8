/*
 * Schedules the object's delayed destruction when "OnAfterDead" arrives, unless its destruction is
 * already under way.
 */
#include "game/combat/EnemyCleanup.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"

namespace game {

void EnemyCleanup::Describe(engine::TypeBuilder& b) {
    b.Field("CleanUpTime", &EnemyCleanup::CleanUpTime)
        .Operation("OnAfterDead", &EnemyCleanup::OnAfterDead);
}

void EnemyCleanup::OnAfterDead() {
    if (!gameObject().IsBeingDestroyed()) scene().Destroy(gameObject(), CleanUpTime);
}

}  // namespace game

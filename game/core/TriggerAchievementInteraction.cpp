/*
 * Reacts to objects entering a trigger volume: Fires filters them by tag or name, and an accepted
 * one sets off the AchievementHandler on the volume's own object.
 */
#include "game/core/TriggerAchievementInteraction.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/AchievementHandler.h"

namespace game {

bool TriggerAchievementInteraction::Fires(const engine::GameObject& entering) {
    // The shadow is recognised by its object name, the others by their tag.
    return entering.CompareTag("Player") || entering.CompareTag("DriveToObject") ||
           entering.CompareTag("CollideObject") || entering.name == "ShadowFollow";
}

void TriggerAchievementInteraction::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& entering = other.gameObject();
    engine::Log::Info("TriggerAchievementInteraction " + entering.tag);
    if (!Fires(entering)) return;
    // Without a handler on this object the entry is logged and nothing else happens.
    if (auto* achievement = gameObject().GetComponent<AchievementHandler>())
        achievement->HandleAchivement();
}

}  // namespace game

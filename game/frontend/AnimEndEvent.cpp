/*
 * Passes animation events on to the scene's HourlyReward: one shows its coin object, the other
 * gives the reward and hides the coins again. The chest is looked up anew for each event, so no
 * pointer to it is kept.
 */
#include "game/frontend/AnimEndEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "game/frontend/HourlyReward.h"

namespace game {

void AnimEndEvent::Describe(engine::TypeBuilder& b) {
    b.Operation("EndAnim", &AnimEndEvent::EndAnim).Operation("RewardUser", &AnimEndEvent::RewardUser);
}

HourlyReward* AnimEndEvent::Chest() const {
    return scene().FindObjectOfType<HourlyReward>(true);
}

void AnimEndEvent::EndAnim() {
    HourlyReward* chest = Chest();
    // A missing chest and an unset coin object both end up as null here, and the event then does
    // nothing.
    if (engine::GameObject* coins = chest ? chest->coinAnim.Get() : nullptr) coins->SetActive(true);
}

void AnimEndEvent::RewardUser() {
    engine::Log::Info("Chest animation gives the reward");
    HourlyReward* chest = Chest();
    if (!chest) return;
    chest->RewardUser();
    if (engine::GameObject* coins = chest->coinAnim.Get()) coins->SetActive(false);
}

}  // namespace game

/*
 * Passes the scene's update to the advert pacing while that still exists.
 */
#include "game/ads/AdMediationSystem.h"

#include "game/ads/AdMediation.h"

namespace game {

void AdMediationSystem::Update(engine::Scene&, float) {
    if (auto pacing = pacing_.lock()) pacing->ServeDueRequest();
}

}  // namespace game

/*
 * Writes the coin rewards into the shop's labels the first time the shop is enabled. inited_ keeps
 * later enables from writing them again, while the RateRewarded setting is logged on every enable.
 */
#include "game/frontend/Shop.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

#include <fmt/format.h>

namespace game {

void Shop::Describe(engine::TypeBuilder& b) {
    b.Field("RewardedVideoText", &Shop::RewardedVideoText)
        .Field("RateRewardText", &Shop::RateRewardText)
        .Field("SurveyText", &Shop::SurveyText);
}

void Shop::OnEnable() {
    if (!inited_) {
        // Pairing each label with its amount lets one loop fill all three, and a label that is not
        // set is skipped.
        const std::pair<const engine::Handle<engine::Text>*, int> offers[] = {
            {&RewardedVideoText, NumCoinsRewardedVideo},
            {&RateRewardText, NumCoinsRating},
            {&SurveyText, NumCoinsSurvey}};
        for (const auto& [label, coins] : offers)
            if (engine::Text* text = label->Get()) text->SetText(fmt::format("{} Coins", coins));
        inited_ = true;
    }
    engine::Log::Infof("RateRewarded {}", SettingsStore::Get(SettingsKeys::RateRewarded));
}

}  // namespace game

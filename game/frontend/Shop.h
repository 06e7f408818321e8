#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace game {

/// The coin shop panel: the amounts of its free offers and of the first-start gift, and the
/// offers' labels, filled the first time the panel is shown.
class Shop : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Shop";
    /// Coins for watching a rewarded advert.
    static constexpr int NumCoinsRewardedVideo = 2000;
    /// Coins for rating the game.
    static constexpr int NumCoinsRating = 2000;
    /// Coins shown on the survey offer.
    static constexpr int NumCoinsSurvey = 3500;
    /// Coins of the first-start gift.
    static constexpr int StartNumCoins = 400;
    /// Diamonds of the first-start gift.
    static constexpr int StartNumDiamonds = 5;

    /// Label of the rewarded-advert offer (optional).
    engine::Handle<engine::Text> RewardedVideoText;
    /// Label of the rating offer (optional).
    engine::Handle<engine::Text> RateRewardText;
    /// Label of the survey offer (optional).
    engine::Handle<engine::Text> SurveyText;

    /// Fills the labels the first time; logs whether the rating reward was taken.
    void OnEnable() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    bool inited_ = false;
};

}  // namespace game

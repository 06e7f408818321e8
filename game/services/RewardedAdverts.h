#pragma once

namespace game {

/// The advert pacing's rewarded placement, asked for by the coin shop's free-coins offer.
class RewardedAdverts {
public:
    virtual ~RewardedAdverts() = default;
    /// Asks for a rewarded advert (the reward is given by the caller).
    virtual void ShowRewardedAd() = 0;
};

}  // namespace game

#pragma once

#include "game/ads/Adverts.h"

#include <vector>

namespace game {

/// Advert pacing that shows nothing and remembers every request, for tests.
class RecordingAdverts : public Adverts {
public:
    /// The force flag of every interstitial request, in order.
    std::vector<bool> interstitials;
    /// How many rewarded adverts were asked for (each pays at once).
    int rewardedRequests = 0;
    /// How many times the banner was hidden.
    int bannerHides = 0;

    /// Records the request.
    void ShowInterstitalAd(bool force) override { interstitials.push_back(force); }
    /// Records the request and pays.
    void ShowRewardedAd(std::function<void()> onRewarded) override {
        ++rewardedRequests;
        if (onRewarded) onRewarded();
    }
    /// Records the request.
    void HideBanner() override { ++bannerHides; }
};

}  // namespace game

#pragma once

#include "game/ads/Adverts.h"

#include <vector>

namespace game {

/// Advert pacing that shows nothing and remembers every request, for tests.
class RecordingAdverts : public Adverts {
public:
    /// The force flag of every interstitial request, in order.
    std::vector<bool> interstitials;
    /// How many rewarded adverts were asked for.
    int rewardedRequests = 0;
    /// Whether the player watches a rewarded advert to its end (it then pays at once).
    bool watchRewarded = true;
    /// How many times the banner was hidden.
    int bannerHides = 0;

    /// Records the request.
    void ShowInterstitalAd(bool force) override { interstitials.push_back(force); }
    /// Records the request and pays when it is watched.
    void ShowRewardedAd(std::function<void()> onRewarded) override {
        ++rewardedRequests;
        if (watchRewarded && onRewarded) onRewarded();
    }
    /// Records the request.
    void HideBanner() override { ++bannerHides; }
};

}  // namespace game

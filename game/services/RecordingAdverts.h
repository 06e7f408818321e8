#pragma once

#include "game/services/Adverts.h"

#include <vector>

namespace game {

/// Advert pacing that shows nothing and remembers every request, for tests and headless runs.
class RecordingAdverts : public Adverts {
public:
    /// The force flag of every interstitial request, in order.
    std::vector<bool> interstitials;
    /// How many times the banner was hidden.
    int bannerHides = 0;

    /// Records the request.
    void ShowInterstitalAd(bool force) override { interstitials.push_back(force); }
    /// Records the request.
    void HideBanner() override { ++bannerHides; }
};

}  // namespace game

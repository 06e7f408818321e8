#pragma once

#include "game/services/RewardedAdverts.h"

namespace game {

/// A rewarded placement that shows nothing and counts the requests, for tests and headless runs.
class RecordingRewardedAdverts : public RewardedAdverts {
public:
    /// How many rewarded adverts were asked for.
    int requests = 0;

    /// Counts the request.
    void ShowRewardedAd() override { ++requests; }
};

}  // namespace game

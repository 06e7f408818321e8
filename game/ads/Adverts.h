#pragma once

#include <functional>

namespace game {

/// The advert pacing that places, menus and rounds ask for adverts through.
class Adverts {
public:
    virtual ~Adverts() = default;
    /// Asks for an interstitial advert: at once when forced, otherwise only when enough time
    /// has passed since the last one.
    virtual void ShowInterstitalAd(bool force) = 0;
    /// Asks for an advert the player chose to watch for a reward; onRewarded runs when the
    /// player has earned it.
    virtual void ShowRewardedAd(std::function<void()> onRewarded) = 0;
    /// Hides the banner advert.
    virtual void HideBanner() = 0;
};

}  // namespace game

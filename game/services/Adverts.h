#pragma once

namespace game {

/// The advert pacing that places ask for interstitial adverts at scene changes.
class Adverts {
public:
    virtual ~Adverts() = default;
    /// Asks for an interstitial advert: at once when forced, otherwise only when enough time
    /// has passed since the last one.
    virtual void ShowInterstitalAd(bool force) = 0;
    /// Hides the banner advert.
    virtual void HideBanner() = 0;
};

}  // namespace game

#pragma once

#include "game/ads/AdPacing.h"
#include "game/ads/Adverts.h"

#include <functional>
#include <optional>

namespace engine {
class Services;
}

namespace game {

class AdServiceManager;

/// The advert pacing of the process: at most one unforced interstitial per three minutes, no
/// adverts on low-memory devices, and every advert shown counted (analytics "AdShown"). Time
/// since the last advert is measured on a monotonic clock, so changing the computer's clock
/// or a daylight-saving switch neither blocks adverts nor lets them through early.
class AdMediation : public Adverts {
public:
    /// Seconds after an advert before an unforced interstitial may show.
    static constexpr float MinSecBeforeNextAdvert = 180;
    /// A clock in seconds that only runs forward.
    using Clock = std::function<double()>;

    /// Pacing over the process's services and the advertising wrapper, on a clock (the
    /// steady clock when none is given).
    AdMediation(engine::Services& services, AdServiceManager& adverts, Clock clock = {});

    /// Asks for an interstitial, shown when forced, when none was shown yet or when the last
    /// one is long enough ago.
    void ShowInterstitalAd(bool force) override;
    /// Shows a rewarded advert with no pacing; the reward is paid when it was watched to the
    /// end, or at once when no advert can be shown at all.
    void ShowRewardedAd(std::function<void()> onRewarded) override;
    /// Hides the banner.
    void HideBanner() override;
    /// Shows the banner (the position is the service's own).
    void ShowBanner(bool top);
    /// Whether an advert can be shown.
    bool AdAvailable(bool rewarded) const;
    /// The app gained or lost the player's focus: back after an advert, an interstitial is
    /// asked for (unforced) two seconds later.
    void OnApplicationFocus(bool focused);
    /// Asks for the interstitial a regained focus scheduled, once it is due; called every frame.
    void ServeDueRequest();
    /// Seconds since the last advert of this process; 0 when none was shown.
    double TimeSinceLastVideo() const;
    /// The pacing state.
    const AdPacing& pacing() const { return pacing_; }

private:
    bool LowMemory() const;
    void CountAdvert();

    engine::Services& services_;
    AdServiceManager& adverts_;
    Clock clock_;
    AdPacing pacing_;
    std::optional<double> focusRequestDue_;
};

}  // namespace game

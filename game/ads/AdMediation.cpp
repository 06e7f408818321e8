/*
 * Decides when an advert may show and passes the request to AdServiceManager. Interstitials and
 * rewarded adverts both end in CountAdvert, whose time stamp is what the next unforced
 * interstitial is measured against. Regained focus only stores a due time, which ServeDueRequest
 * later turns into an ordinary unforced request.
 */
#include "game/ads/AdMediation.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/ads/AdServiceManager.h"
#include "game/frontend/QualitySetup.h"
#include "platform/analytics/Analytics.h"

#include <chrono>

namespace game {
namespace {

// Seconds between regaining focus and the advert request it makes.
constexpr double kFocusRequestDelay = 2;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

AdMediation::AdMediation(engine::Services& services, AdServiceManager& adverts, Clock clock)
    : services_(services), adverts_(adverts), clock_(clock ? std::move(clock) : SteadySeconds) {}

bool AdMediation::LowMemory() const {
    return QualitySetup::LowMemoryDevice(services_);
}

double AdMediation::TimeSinceLastVideo() const {
    // 0 means that none was shown, so ShowInterstitalAd tests lastShownSeconds itself to let the
    // first one through.
    return pacing_.lastShownSeconds ? clock_() - *pacing_.lastShownSeconds : 0.0;
}

void AdMediation::ShowInterstitalAd(bool force) {
    if (LowMemory()) return;
    const double since = TimeSinceLastVideo();
    engine::Log::Infof("AdMediation : seconds since last advert {:.1f} of {}, forced {}", since,
                       MinSecBeforeNextAdvert, force);
    // The limit is exclusive: 180.0 seconds is still too soon, 180.1 is enough.
    if (!pacing_.lastShownSeconds || since > MinSecBeforeNextAdvert || force) {
        adverts_.ShowAd(false);
        CountAdvert();
    } else {
        engine::Log::Info("Not showing ad. too soon");
    }
}

void AdMediation::ShowRewardedAd(std::function<void()> onRewarded) {
    if (LowMemory() || !adverts_.AdAvailable(true)) {
        if (onRewarded) onRewarded();
        return;
    }
    adverts_.ShowAd(true, [onRewarded = std::move(onRewarded)](bool completed) {
        if (completed && onRewarded) onRewarded();
        if (!completed) engine::Log::Info("AdMediation : closed before the end, no reward");
    });
    // Counted on request, without waiting for the callback, so an advert closed early also delays
    // the next interstitial.
    CountAdvert();
}

void AdMediation::OnApplicationFocus(bool focused) {
    if (!focused) return;
    const double since = TimeSinceLastVideo();
    if (since > 0) {
        engine::Log::Infof("AdMediation : focus regained {:.1f} s after an advert", since);
        // A later focus gain replaces the due time: gains at 10 and 11 seconds make one request,
        // at 13.
        focusRequestDue_ = clock_() + kFocusRequestDelay;
    } else {
        engine::Log::Infof("AdMediation : focus regained, seconds since last advert {:.1f}", since);
    }
}

void AdMediation::ServeDueRequest() {
    if (!focusRequestDue_ || clock_() < *focusRequestDue_) return;
    // Reset before asking, so a request refused by the pacing is dropped, not retried every frame.
    focusRequestDue_.reset();
    ShowInterstitalAd(false);
}

void AdMediation::HideBanner() {
    adverts_.HideBanner();
}

void AdMediation::ShowBanner(bool) {
    adverts_.ShowBanner();
}

bool AdMediation::AdAvailable(bool rewarded) const {
    return adverts_.AdAvailable(rewarded);
}

void AdMediation::CountAdvert() {
    ++pacing_.numAdsShown;
    pacing_.lastShownSeconds = clock_();
    if (auto* analytics = services_.Find<platform::Analytics>())
        analytics->RecordEvent("AdShown", {{"NumAdsShown", std::to_string(pacing_.numAdsShown)}});
}

}  // namespace game

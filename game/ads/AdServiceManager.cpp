/*
 * Finds the advert service anew on every call and passes the request on, so an absent service
 * turns each method into a no-op or a false answer. Starting, showing and the availability check
 * also stop on low-memory devices. Init hands the service its key and advert kinds, and inited_
 * keeps that from happening twice.
 */
#include "game/ads/AdServiceManager.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/frontend/QualitySetup.h"
#include "platform/ads/AdvertService.h"

namespace game {

using platform::AdvertKind;

AdServiceManager::AdServiceManager(engine::Services& services, std::string appKey)
    : services_(services), appKey_(std::move(appKey)) {}

bool AdServiceManager::LowMemory() const {
    return QualitySetup::LowMemoryDevice(services_);
}

void AdServiceManager::Init() {
    platform::AdvertService* service = services_.Find<platform::AdvertService>();
    // inited_ stays false when the service is absent or memory is low, so a later call can still
    // start it.
    if (!service || inited_ || LowMemory()) return;
    inited_ = true;
    const int kinds = static_cast<int>(AdvertKind::Interstitial) |
                      static_cast<int>(AdvertKind::Banner) |
                      static_cast<int>(AdvertKind::RewardedVideo);
    service->Initialise({appKey_, kinds, true});
    engine::Log::Info("AdServiceManager : initialised");
}

void AdServiceManager::ShowAd(bool rewarded, std::function<void(bool completed)> onClosed) {
    platform::AdvertService* service = services_.Find<platform::AdvertService>();
    if (!service || LowMemory()) return;
    // A rewarded request with no video loaded falls through to the interstitial; AdAvailable
    // follows the same order, so the two must change together.
    if (rewarded && service->IsLoaded(AdvertKind::RewardedVideo)) {
        service->Show(AdvertKind::RewardedVideo, Placement, std::move(onClosed));
        return;
    }
    // On the early return above, onClosed is dropped without being called.
    service->Show(AdvertKind::Interstitial, Placement, std::move(onClosed));
    if (!service->autoCache()) service->Cache(AdvertKind::Interstitial);
}

bool AdServiceManager::AdAvailable(bool rewarded) const {
    const platform::AdvertService* service = services_.Find<platform::AdvertService>();
    if (!service || LowMemory()) return false;
    if (rewarded && service->IsLoaded(AdvertKind::RewardedVideo)) return true;
    return service->IsLoaded(AdvertKind::Interstitial);
}

void AdServiceManager::ShowBanner() {
    if (LowMemory()) return;
    if (platform::AdvertService* service = services_.Find<platform::AdvertService>())
        service->Show(AdvertKind::Banner, Placement, {});
}

void AdServiceManager::HideBanner() {
    if (platform::AdvertService* service = services_.Find<platform::AdvertService>())
        service->HideBanner();
}

}  // namespace game

/*
 * Builds the advert wrapper and the pacing over it, and shares both as services. A system made for
 * each scene drives the pacing, and a section of the run summary reports its count. Both hold weak
 * pointers, so neither keeps the pacing alive.
 */
#include "game/ads/AdComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/RunSummary.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdMediationSystem.h"
#include "game/ads/AdServiceManager.h"
#include "game/ads/HideForNoAdAvailable.h"
#include "platform/ads/AdvertComponents.h"

namespace game {

void RegisterAdComponents(engine::ComponentRegistry& registry) {
    platform::RegisterAdvertComponents(registry);
    registry.Register<HideForNoAdAvailable>();
}

void InstallAdverts(engine::Runtime& runtime) {
    engine::Services& services = runtime.services();
    auto wrapper = std::make_shared<AdServiceManager>(services, std::string());
    services.Set(wrapper);
    // The pacing keeps plain references to the services and the wrapper, so both must outlive it.
    auto pacing = std::make_shared<AdMediation>(services, *wrapper);
    services.Set(pacing);
    // The same object under its interface, so both lookups share one count.
    services.Set<Adverts>(pacing);
    runtime.AddSystemFactory([weak = std::weak_ptr<AdMediation>(pacing)](engine::Scene&) {
        return std::make_unique<AdMediationSystem>(weak);
    });
    services.GetOrCreate<engine::RunSummary>().AddSection(
        [weak = std::weak_ptr<AdMediation>(pacing)](engine::Runtime&, nlohmann::json& summary) {
            if (auto live = weak.lock()) summary["adsShown"] = live->pacing().numAdsShown;
        });
}

}  // namespace game

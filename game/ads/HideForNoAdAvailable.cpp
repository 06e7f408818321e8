#include "game/ads/HideForNoAdAvailable.h"

#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "game/ads/AdServiceManager.h"

#include <algorithm>

namespace game {

void HideForNoAdAvailable::Start() {
    CheckAvailability();
    // A zero or negative period from the data would check every frame; a tenth of a second is
    // plenty.
    InvokeRepeating("CheckAvailability", CheckFrequency, std::max(CheckFrequency, 0.1f));
}

void HideForNoAdAvailable::CheckAvailability() {
    engine::GameObject* object = DisableObject.Get();
    if (!object) return;
    const AdServiceManager* adverts = context().services.Find<AdServiceManager>();
    object->SetActive(adverts && adverts->AdAvailable(IsRewarded));
}

}  // namespace game

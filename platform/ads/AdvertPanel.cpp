/*
 * Drives a panel from the state of the desktop advert service. Each update first asks the service
 * whether this object is still one of its panels, then advances the countdown and copies the open
 * advert into the labels. Button operations only change the service; the panel notices on a later
 * update and destroys itself.
 */
#include "platform/ads/AdvertPanel.h"

#include "engine/core/GameExtensions.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "platform/ads/DesktopAdvertService.h"

#include <fmt/format.h>

#include <cmath>

namespace platform {

DesktopAdvertService* AdvertPanel::Service() const {
    return context().services.Find<DesktopAdvertService>();
}

// Does nothing when the child or its text component is absent, so a panel need not have every
// label.
void AdvertPanel::SetLabel(std::string_view child, std::string text) {
    if (engine::Transform* found = engine::GameExtensions::FindChildByName(transform(), child))
        if (auto* label = found->gameObject().GetComponent<engine::Text>())
            label->SetText(std::move(text));
}

void AdvertPanel::Update() {
    DesktopAdvertService* service = Service();
    // A closed panel goes in a frame of its own, never inside the click on its own button.
    if (!service || !service->Shows(gameObject())) {
        scene().Destroy(gameObject());
        return;
    }
    const DesktopAdvertService::OpenAdvert* advert = service->openAdvert();
    // A consent panel gets this far with no advert open and keeps its own texts.
    if (!advert) return;
    service->Tick(time().unscaledDeltaTime());
    SetLabel("Title", advert->card.title);
    SetLabel("Body", advert->card.text);
    const bool rewarded = advert->kind == AdvertKind::RewardedVideo;
    // Rounding up keeps the number above zero while time is left: 4.2 shows as 5 and 0.1 as 1.
    if (advert->secondsLeft > 0)
        SetLabel("Countdown", fmt::format("{} {} s", rewarded ? "Reward in" : "Advert ends in",
                                          static_cast<int>(std::ceil(advert->secondsLeft))));
    else
        SetLabel("Countdown", rewarded ? "Reward earned!" : "");
}

void AdvertPanel::Close() {
    if (DesktopAdvertService* service = Service()) service->Close();
}

void AdvertPanel::Accept() {
    if (DesktopAdvertService* service = Service()) service->AnswerConsent(true);
}

void AdvertPanel::Decline() {
    if (DesktopAdvertService* service = Service()) service->AnswerConsent(false);
}

}  // namespace platform

/*
 * Brings the button and the Escape key to the same delayed LoadHome, which runs the loading
 * routine with the label found in Start. Both paths first set the time scale back to 1.
 */
#include "game/core/HomeButton.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/ads/Adverts.h"
#include "game/core/SceneLoading.h"

namespace game {

void HomeButton::Start() {
    loadLevelLabel_ = SceneLoading::FindLabel(scene());
}

void HomeButton::Update() {
    // While a LoadHome is pending, further presses are ignored, so they can't schedule a second
    // load.
    if (!context().input.GetKeyDown(engine::Key::Escape) || IsInvoking("LoadHome")) return;
    time().SetTimeScale(1);
    Invoke("LoadHome", 0.5f);
}

void HomeButton::GoHome() {
    time().SetTimeScale(1);
    // Adverts are optional: without the service the trip home goes on.
    if (Adverts* adverts = context().services.Find<Adverts>()) {
        adverts->ShowInterstitalAd(true);
        adverts->HideBanner();
    }
    Invoke("LoadHome", 0.25f);
}

void HomeButton::LoadHome() {
    StartRoutine(
        SceneLoading::LoadWithLabel(context().scenes, std::string(HomeScene), loadLevelLabel_));
}

}  // namespace game

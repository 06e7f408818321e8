/*
 * Fills in the best score and records a level event when the scene wakes, then answers button taps
 * by object name. Play hands the scene change to LoadAfter, while exit runs a routine of its own
 * because an advert comes between the wait and the load.
 */
#include "game/minigames/swing/MenuManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/TypeBuilder.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ads/Adverts.h"
#include "game/minigames/swing/SwingScores.h"
#include "platform/analytics/Analytics.h"

#include <string>

namespace game {

void MenuManager::Describe(engine::TypeBuilder& b) {
    SwingTapMenu::Describe(b);
    b.Field("bestScore", &MenuManager::bestScore);
}

void MenuManager::Awake() {
    if (auto* label = bestScore.Get()) label->SetText(std::to_string(SwingScores::Best()));
    if (auto* analytics = context().services.Find<platform::Analytics>())
        analytics->RecordEvent("level", {{"name", scene().name()}});
}

void MenuManager::OnButton(engine::GameObject& button) {
    if (button.name == "btnPlay") {
        PressButton(button);
        LoadAfter("CatSwingGame", 1);
    } else if (button.name == "btnExit") {
        PressButton(button);
        // Cleared before the routine starts, so it is already false during the one-second wait.
        canTap = false;
        StartRoutine(Exit());
    }
}

engine::Routine MenuManager::Exit() {
    co_await engine::WaitForSeconds(1);
    // Without an Adverts service the advert is skipped and the scene still loads.
    if (Adverts* adverts = context().services.Find<Adverts>()) adverts->ShowInterstitalAd(false);
    context().scenes.LoadScene("Loading");
}

}  // namespace game

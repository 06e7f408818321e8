/*
 * Runs the tutorial scene from its instructions to the return to the menu. Awake registers the
 * component in GameProcessState, which is how TutorialTimer finds it when the countdown ends.
 * StartTimeTrial hands a duration to that timer, and both the timer and the skip operation leave
 * through SkipTutorial.
 */
#include "game/core/TutorialGame.h"

#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/runtime/SceneManager.h"
#include "engine/data/TypeBuilder.h"
#include "engine/device/DeviceInfo.h"
#include "game/core/Game.h"
#include "game/core/GameProcessState.h"
#include "game/core/TutorialTimer.h"
#include "game/frontend/MenuHandover.h"
#include "game/frontend/StartUI.h"

namespace game {

TutorialGame* TutorialGame::Instance() {
    return GameProcessState::Get().tutorialGame.Get();
}

void TutorialGame::Describe(engine::TypeBuilder& b) {
    b.Field("TutorialUIPanel", &TutorialGame::TutorialUIPanel)
        .Field("TimerPanel", &TutorialGame::TimerPanel)
        .Field("TimerLabel", &TutorialGame::TimerLabel)
        .Field("DefaultStartLevel", &TutorialGame::DefaultStartLevel)
        .Operation("StartTimeTrial", &TutorialGame::StartTimeTrial)
        .Operation("SkipTutorial", &TutorialGame::SkipTutorial);
}

void TutorialGame::Awake() {
    GameProcessState::Get().tutorialGame = this;
}

void TutorialGame::Start() {
    if (engine::GameObject* panel = TutorialUIPanel.Get()) panel->SetActive(true);
    engine::DeviceInfo::Of(context().services).shadows = true;
}

void TutorialGame::StartTimeTrial() {
    const StartUI* menu = StartUI::Instance();
    // A missing start menu counts like one that asked for the advert, so the player gets 180
    // seconds and not 60.
    const int seconds = !menu || menu->ShowPreTutorialAd ? LongCountdown : ShortCountdown;
    if (engine::GameObject* panel = TimerPanel.Get()) panel->SetActive(true);
    engine::GameObject* holder = TimerLabel.Get();
    if (!holder) return;
    holder->SetActive(true);
    if (TutorialTimer* timer = holder->GetComponentInChildren<TutorialTimer>(true)) {
        // The seconds must be set before StartTimer, which shows them at once and counts down from
        // them.
        timer->secondsLeft = seconds;
        timer->StartTimer();
    }
}

void TutorialGame::SkipTutorial() {
    // Set before either load begins, so the flag is in place when the menu opens.
    MenuHandover::SkipStartPanel() = true;
    // Restores normal speed so that a paused or slowed clock does not carry over into the loading
    // scene.
    time().SetTimeScale(1);
    if (Game* game = Game::Instance())
        game->LoadLevel("Loading", true);
    else
        context().scenes.LoadScene("Loading");
}

}  // namespace game

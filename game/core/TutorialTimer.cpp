/*
 * Drives the tutorial clock. StartTimer shows the seconds its caller has set and schedules Tick,
 * which counts down and redraws until none are left, then ends the tutorial through TutorialGame.
 */
#include "game/core/TutorialTimer.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/TutorialGame.h"

#include <fmt/format.h>

namespace game {
namespace {

// From this many seconds left on, the clock is red.
constexpr int kWarningSeconds = 10;

}  // namespace

void TutorialTimer::Describe(engine::TypeBuilder& b) {
    b.Field("timerLabel", &TutorialTimer::timerLabel)
        .Field("secondsLeft", &TutorialTimer::secondsLeft)
        .Field("TutorialFinishedLabel", &TutorialTimer::TutorialFinishedLabel)
        .Operation("StartTimer", &TutorialTimer::StartTimer)
        .Operation("Tick", &TutorialTimer::Tick);
}

std::string TutorialTimer::ClockText(int seconds) {
    // The seconds are padded to two digits, so 65 becomes "1:05".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void TutorialTimer::StartTimer() {
    ShowTime();
    // Cancelling first leaves one schedule running when the timer is started again.
    CancelInvoke("Tick");
    InvokeRepeating("Tick", 1, 1);
}

void TutorialTimer::Tick() {
    secondsLeft -= 1;
    // Zero is not drawn: from 60, the 59th tick shows "0:01" and the 60th goes on to finish.
    if (secondsLeft >= 1) {
        ShowTime();
        return;
    }
    CancelInvoke("Tick");
    if (engine::GameObject* finished = TutorialFinishedLabel.Get()) finished->SetActive(true);
    if (TutorialGame* tutorial = TutorialGame::Instance()) tutorial->SkipTutorial();
}

void TutorialTimer::ShowTime() {
    engine::Text* label = timerLabel.Get();
    if (!label) return;
    label->SetText(ClockText(secondsLeft));
    // The limit is inclusive, so the text turns red at "0:10".
    if (secondsLeft <= kWarningSeconds) label->color = {1, 0, 0, 1};
}

}  // namespace game

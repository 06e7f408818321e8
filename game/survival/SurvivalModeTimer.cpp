/*
 * Counts the round down one second per tick. Each time shown goes through WriteTime, which also
 * asks the round for that second's reward, so showing the time and paying cannot drift apart.
 */
#include "game/survival/SurvivalModeTimer.h"

#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/survival/SurvivalModeGame.h"

#include <fmt/format.h>

namespace game {

void SurvivalModeTimer::Describe(engine::TypeBuilder& b) {
    b.Field("timerLabel", &SurvivalModeTimer::timerLabel)
        .Field("secondsLeft", &SurvivalModeTimer::secondsLeft)
        .Operation("StartTimer", &SurvivalModeTimer::StartTimer)
        .Operation("StopTimer", &SurvivalModeTimer::StopTimer)
        .Operation("UpdateTimer", &SurvivalModeTimer::UpdateTimer);
}

void SurvivalModeTimer::StartTimer() {
    // Starts from the current secondsLeft, which is not reset here.
    WriteTime();
    CancelInvoke("UpdateTimer");
    InvokeRepeating("UpdateTimer", 1, 1);
}

void SurvivalModeTimer::StopTimer() {
    CancelInvoke("UpdateTimer");
}

void SurvivalModeTimer::UpdateTimer() {
    --secondsLeft;
    if (secondsLeft > 0) {
        WriteTime();
        return;
    }
    // At zero the label and rewards are skipped: the last second written is 1, and the round ends
    // as survived.
    StopTimer();
    if (SurvivalModeGame* round = SurvivalModeGame::Instance()) round->EndGameByTimeout();
}

std::string SurvivalModeTimer::TimeLeft() const {
    const int seconds = secondsLeft > 0 ? secondsLeft : 0;
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void SurvivalModeTimer::WriteTime() {
    if (engine::Text* label = timerLabel.Get()) {
        label->SetText(TimeLeft());
        // Ten seconds itself is already red.
        if (secondsLeft <= kRedBelow) label->color = engine::Color{1, 0, 0, 1};
    }
    if (SurvivalModeGame* round = SurvivalModeGame::Instance()) round->CheckReward(secondsLeft);
}

}  // namespace game

/*
 * Counts a time trial down through a repeating Tick, writes the remaining time on a child label
 * and stops the trial in Game at zero.
 */
#include "game/core/Timer.h"

#include "engine/ui/Text.h"
#include "game/core/Game.h"

namespace game {

void Timer::StartTimer() {
    secondsLeft_ = Seconds;
    // Dropping the earlier schedule keeps a restart from ticking twice a second.
    CancelInvoke("Tick");
    InvokeRepeating("Tick", 1, 1);
}

void Timer::Tick() {
    if (--secondsLeft_ <= 0) {
        CancelInvoke("Tick");
        if (Game* game = Game::Instance()) game->StopTimeTrial();
        return;
    }
    if (auto* label = gameObject().GetComponentInChildren<engine::Text>(true))
        label->SetText(fmt::format("{}:{:02}", secondsLeft_ / 60, secondsLeft_ % 60));
}

}  // namespace game

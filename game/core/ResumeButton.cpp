/*
 * Hides the panel if it still exists and, either way, sets the time scale back to 1.
 */
#include "game/core/ResumeButton.h"

#include "engine/core/Time.h"

namespace game {

void ResumeButton::Resume() {
    if (engine::GameObject* panel = LevelUnlockedPanel.Get()) panel->SetActive(false);
    time().SetTimeScale(1);
}

}  // namespace game

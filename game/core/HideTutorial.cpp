/*
 * Sets the tutorial flag on waking, before any Start runs.
 */
#include "game/core/HideTutorial.h"

#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

namespace game {

void HideTutorial::Awake() {
    SettingsStore::Set(SettingsKeys::Tutorial, true);
}

}  // namespace game

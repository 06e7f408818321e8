/*
 * Reads and updates the swinging game's stored scores through SettingsStore; SaveRound sets the
 * changed keys first and then saves once.
 */
#include "game/minigames/swing/SwingScores.h"

#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

namespace game {

int SwingScores::Best() {
    return SettingsStore::Get(SettingsKeys::BestScore);
}

int SwingScores::Gems() {
    return SettingsStore::Get(SettingsKeys::AvailableGem);
}

void SwingScores::SaveRound(int score, int collectedGems) {
    SettingsStore::Set(SettingsKeys::LastScore, score);
    if (score > Best()) SettingsStore::Set(SettingsKeys::BestScore, score);
    // Adds to the stored total, so a second call for the same round would count its gems twice.
    if (collectedGems > 0) SettingsStore::Set(SettingsKeys::AvailableGem, Gems() + collectedGems);
    SettingsStore::Save();
}

}  // namespace game

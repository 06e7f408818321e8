#include "game/minigames/swing/SwingScores.h"

#include "game/core/SettingsStore.h"

namespace game {
namespace {
constexpr const char* kLastScore = "lastScore";
constexpr const char* kBestScore = "bestScore";
constexpr const char* kAvailableGem = "availableGem";
}  // namespace

int SwingScores::Best() { return SettingsStore::GetInt(kBestScore, 0); }

int SwingScores::Gems() { return SettingsStore::GetInt(kAvailableGem, 0); }

void SwingScores::SaveRound(int score, int collectedGems) {
    SettingsStore::SetInt(kLastScore, score);
    if (score > Best()) SettingsStore::SetInt(kBestScore, score);
    if (collectedGems > 0) SettingsStore::SetInt(kAvailableGem, Gems() + collectedGems);
    SettingsStore::Save();
}

}  // namespace game

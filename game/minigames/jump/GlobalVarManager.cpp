/*
 * Keeps a mute flag and a best score in two members that Awake fills from the settings store.
 * Setters change the member first and then write the same value to the store, and a stored score
 * is also passed on to the leaderboard service. The achievement and leaderboard screens only write
 * a log line.
 */
#include "game/minigames/jump/GlobalVarManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "platform/leaderboard/Leaderboard.h"

#include <algorithm>
#include <limits>

namespace game {

GlobalVarManager* GlobalVarManager::instance(const engine::Scene& scene) {
    GlobalVarManager* found = scene.FindObjectOfType<GlobalVarManager>();
    if (!found) engine::Log::Warning("Fail to get Manager Instance");
    return found;
}

void GlobalVarManager::Awake() {
    muteValue_ = LoadMuteFlag();
    scoreValue_ = LoadScoreRecord();
}

void GlobalVarManager::SetMuteValue(bool muted) {
    muteValue_ = muted ? 1 : 0;
    SaveMuteFlag(muteValue_);
}

void GlobalVarManager::SaveMuteFlag(int flag) {
    SettingsStore::Set(SettingsKeys::JumpMute, flag);
}

int GlobalVarManager::LoadMuteFlag() {
    return SettingsStore::Get(SettingsKeys::JumpMute);
}

// The new score is not compared with the old one, so a lower score replaces a higher record; the
// caller has to compare first.
void GlobalVarManager::SetScoreValue(int score) {
    scoreValue_ = score;
    SaveScoreRecord(score);
}

void GlobalVarManager::SaveScoreRecord(int score) {
    SettingsStore::Set(SettingsKeys::JumpScore, score);
    ReportScore(LeaderboardId, score);
}

int GlobalVarManager::LoadScoreRecord() {
    return SettingsStore::Get(SettingsKeys::JumpScore);
}

void GlobalVarManager::ReportScore(std::string_view leaderboardId, long score) {
    // The local leaderboard counts whoever plays on this computer as signed in.
    auto* board = context().services.Find<platform::Leaderboard>();
    // Without a leaderboard service the score is still in the settings store, since
    // SaveScoreRecord writes there first.
    if (!board) return;
    // The board takes an int, so the range is cut before the cast: -5 is reported as 0.
    const long clamped = std::clamp<long>(score, 0, std::numeric_limits<int>::max());
    board->ReportScore(leaderboardId, static_cast<int>(clamped));
}

void GlobalVarManager::ReportProgress(const std::string& achievementId, double progress) {
    engine::Log::Infof("Achievement progress {} {}", achievementId, progress);
}

void GlobalVarManager::ShowAchievements() {
    engine::Log::Info("No achievements screen on this computer");
}

void GlobalVarManager::ShowLeaderboard() {
    engine::Log::Info("No leaderboard screen on this computer");
}

}  // namespace game

#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <string_view>

namespace game {

/// Keeps the jumping mini-game's best score and mute flag in the settings store ("Score",
/// "Mute") and reports the best score to the leaderboard service.
class GlobalVarManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "GlobalVarManager";
    /// The leaderboard the best score goes to.
    static constexpr std::string_view LeaderboardId = "stelbarn.rank";

    /// The first score keeper of the loaded scene; nullptr (logged) when there is none.
    static GlobalVarManager* instance(const engine::Scene& scene);

    /// Reads the stored mute flag and best score.
    void Awake() override;
    /// Whether the sound is muted.
    bool GetMuteValue() const { return muteValue_ == 1; }
    /// Mutes or unmutes, in memory and in the store.
    void SetMuteValue(bool muted);
    /// The sound button: muted becomes unmuted and back.
    void ToggleMute() { SetMuteValue(!GetMuteValue()); }
    /// Stores a mute flag only.
    static void SaveMuteFlag(int flag);
    /// The stored mute flag (0 when absent).
    static int LoadMuteFlag();
    /// The best score held in memory.
    int GetScoreValue() const { return scoreValue_; }
    /// Makes a score the best, in memory and in the store, and reports it.
    void SetScoreValue(int score);
    /// Stores a best score and reports it, leaving memory alone.
    void SaveScoreRecord(int score);
    /// The stored best score (0 when absent).
    static int LoadScoreRecord();
    /// Reports a score to a leaderboard.
    void ReportScore(std::string_view leaderboardId, long score);
    /// Reports achievement progress; this game's service keeps no achievements.
    void ReportProgress(const std::string& achievementId, double progress);
    /// Shows the service's achievements screen; there is none on this computer.
    void ShowAchievements();
    /// Shows the service's leaderboard screen; there is none on this computer.
    void ShowLeaderboard();

    /// Declares the operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Operation("ToggleMute", &GlobalVarManager::ToggleMute)
            .Operation("ShowAchievements", &GlobalVarManager::ShowAchievements)
            .Operation("ShowLeaderboard", &GlobalVarManager::ShowLeaderboard);
    }

private:
    int muteValue_ = 0;
    int scoreValue_ = 0;
};

}  // namespace game

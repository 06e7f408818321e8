#pragma once

#include "engine/core/GameObject.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The achievement registry of a scene: achievement titles, the achievements completed, the
/// counted (ten-hit) achievements and the collectable animal heads.
class LeaderboardServices : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LeaderboardServices";
    /// Prefix of the found-animal flags.
    static constexpr std::string_view AnimalUnlockPrefPrefix = "animal_unlocked_";
    /// Hits a counted achievement needs.
    static constexpr int CountedHits = 10;

    /// The registry of the scene now loaded, or nullptr.
    static LeaderboardServices* Instance();

    /// Becomes the instance and reads which achievements were ever completed.
    void Awake() override;
    /// Records an achievement by name (without prefix) and reports it when it is complete.
    void HandleAchievement(const std::string& achievementName);
    /// Records the collected-animal achievement of an animal and its found flag.
    void UnlockAnimalHeadAchievement(const std::string& animalName);
    /// Keeps a place's score for a leaderboard; no leaderboard service is contacted.
    void SaveScore(const std::string& sceneName, bool isTimeTrial);
    /// Keeps a swinging round's score for its leaderboard; no leaderboard service is contacted.
    void SaveCatSwingScore(int score);
    /// Would show the swinging game's leaderboard; no leaderboard service is contacted.
    void ShowCatSwingLeaderboard();

    /// Keeps a jumping mini-game score for a leaderboard; no leaderboard service is contacted.
    void SaveDogJumpScore(int score);

    /// The title of an achievement id; empty (with a warning) when the id has none.
    std::string Title(std::string_view achievementId) const;
    /// The achievement ids completed (ever, until the place clears it; then in this visit).
    const std::vector<std::string>& CompletedAchivements() const { return completedAchivements_; }
    /// Whether an achievement id is in the completed list.
    bool IsCompleted(std::string_view achievementId) const;
    /// Empties the completed list.
    void ClearCompletedAchivements() { completedAchivements_.clear(); }

    /// Declares the operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Operation("HandleAchievement", &LeaderboardServices::HandleAchievement)
            .Operation("UnlockAnimalHeadAchievement",
                       &LeaderboardServices::UnlockAnimalHeadAchievement);
    }

private:
    void ReportAchievement(const std::string& achievementName);

    std::vector<std::string> completedAchivements_;
    std::map<std::string, int, std::less<>> achivementCount_;
};

}  // namespace game

/*
 * Records achievements and passes new ones on to the popup. HandleAchievement filters counted
 * hits, stores the flag and calls ReportAchievement, which adds the id to the completed list and
 * tells the current Game. Awake fills that list from the settings store, so achievements stored
 * earlier count as completed from the start. Animal heads take the same path, after a lookup in
 * the achievement table.
 */
#include "game/core/LeaderboardServices.h"

#include "engine/core/Log.h"
#include "game/core/AchievementTable.h"
#include "game/core/AsciiText.h"
#include "game/core/Game.h"
#include "game/core/GameProcessState.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

#include <algorithm>

namespace game {

LeaderboardServices* LeaderboardServices::Instance() {
    return GameProcessState::Get().leaderboard.Get();
}

void LeaderboardServices::Awake() {
    GameProcessState::Get().leaderboard = this;
    for (const auto& [id, title] : AchievementTable::Entries())
        if (SettingsStore::GetBool(id, false)) completedAchivements_.emplace_back(id);
}

void LeaderboardServices::HandleAchievement(const std::string& achievementName) {
    // A counted achievement is complete at its tenth hit of the scene; only then is it stored
    // as done, so a single hit never shows as completed in the achievements panel.
    if (achievementName.find("KnockOver10") != std::string::npos) {
        // A name not seen before starts at 0. The counts live in this component and are not
        // stored, so a new instance counts from the beginning.
        int& hits = achivementCount_[achievementName];
        // Testing for inequality lets exactly one hit through: with ten counted hits, 1 to 9
        // return here, 10 goes on, and 11 returns again.
        if (++hits != CountedHits) return;
    }
    SettingsStore::Set(SettingsKeys::Achievement(achievementName), true);
    ReportAchievement(achievementName);
}

void LeaderboardServices::ReportAchievement(const std::string& achievementName) {
    std::string id = std::string(AchievementTable::IdPrefix) + achievementName;
    // An id already in the list stops here, which keeps the list free of duplicates and the popup
    // from being asked for again.
    if (IsCompleted(id)) return;
    completedAchivements_.push_back(std::move(id));
    // Without a running Game the achievement is still recorded, only no popup appears.
    if (Game* game = Game::Instance()) game->ShowMissionCompletePopup(achievementName);
}

void LeaderboardServices::UnlockAnimalHeadAchievement(const std::string& animalName) {
    engine::Log::Info("animalname " + animalName);
    const std::string animal = AsciiText::Lower(animalName);
    const auto& animals = AchievementTable::Animals();
    auto found = std::find_if(animals.begin(), animals.end(),
                              [&](const AchievementTable::Animal& a) { return a.first == animal; });
    // An unknown animal leaves before anything is stored, so neither an achievement nor an unlock
    // flag is written for it.
    if (found == animals.end()) {
        engine::Log::Warningf("animalname {} is not a collectable animal", animalName);
        return;
    }
    engine::Log::Infof("animalAchievementNum {}", found->second);
    HandleAchievement(fmt::format("achievementCollectedAnimal{}", found->second));
    // Uses the lower-case name, so "Lion" and "lion" share one flag.
    SettingsStore::Set(SettingsKeys::AnimalUnlocked(animal), true);
}

void LeaderboardServices::SaveScore(const std::string& sceneName, bool isTimeTrial) {
    engine::Log::Infof("SaveScore {} timeTrial {}", sceneName, isTimeTrial);
}

void LeaderboardServices::SaveDogJumpScore(int score) {
    engine::Log::Infof("SaveDogJumpScore {}", score);
}

void LeaderboardServices::SaveCatSwingScore(int score) {
    engine::Log::Infof("SaveCatSwingScore {}", score);
}

void LeaderboardServices::ShowCatSwingLeaderboard() {
    engine::Log::Info("ShowCatSwingLeaderboard");
}

std::string LeaderboardServices::Title(std::string_view achievementId) const {
    const auto& entries = AchievementTable::Entries();
    auto found =
        std::find_if(entries.begin(), entries.end(),
                     [&](const AchievementTable::Entry& e) { return e.first == achievementId; });
    // An id missing from the table yields an empty title and a warning, so callers must cope with
    // empty text.
    if (found != entries.end()) return std::string(found->second);
    engine::Log::Warningf("achievementId {} missing from AchievementsNameMap", achievementId);
    return {};
}

// Expects the full id, with IdPrefix in front, as ReportAchievement builds it; a bare achievement
// name would not match those entries.
bool LeaderboardServices::IsCompleted(std::string_view achievementId) const {
    return std::find(completedAchivements_.begin(), completedAchivements_.end(), achievementId) !=
           completedAchivements_.end();
}

}  // namespace game

#pragma once

#include "engine/calendar/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "engine/settings/PreferenceStore.h"
#include "game/core/Game.h"
#include "game/core/GameMode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BuildHouseGame;
class HouseCameraController;
class LeaderboardServices;
class MultiplayerGame;
class StartUI;
class SurvivalModeGame;
class TutorialGame;

/// Everything the game keeps for the life of the process, across scene loads, behind the
/// static-looking interfaces of its classes (`Game::PetName()`, `GameMode::GameType()`,
/// `ItemUnlocks`, ...). It is one part of the engine's process state and is reset with it as a
/// whole. New process-wide game state (advert pacing, the menu's handover, ...) is a member here.
struct GameProcessState {
    /// The one instance of this process.
    static GameProcessState& Get() { return engine::ProcessState::Get<GameProcessState>(); }

    // The handover that the start menu writes before it loads a scene.
    std::optional<std::string> petName;
    Game::PetType currentPetType = Game::PetType::Cat;
    std::string currentAccessory;
    GameTypeMode gameType = GameTypeMode::SinglePlayer;
    std::string customMultiplayerRoomName;
    std::string multiplayerName;
    bool multiplayerScoreboard = false;
    engine::Handle<MultiplayerGame> multiplayerGame;
    std::string multiplayerPlayerName;
    bool gameStarted = false;
    bool skipStartPanel = false;
    std::string rateUrl;
    engine::Handle<StartUI> startUi;

    // The controllers of the house-furnishing scene while it runs.
    engine::Handle<BuildHouseGame> buildHouseGame;
    engine::Handle<HouseCameraController> houseCameraController;

    // The place being played.
    engine::Handle<Game> game;
    engine::Handle<SurvivalModeGame> survivalModeGame;
    engine::Handle<LeaderboardServices> leaderboard;
    engine::Handle<TutorialGame> tutorialGame;
    int totalScore = 0;
    int timeTrialScore = 0;
    bool timeTrialMode = false;

    // Owned items, read once from the settings store.
    std::vector<std::string> boughtItems;
    bool boughtItemsLoaded = false;

    // The play-time bonus.
    int scoreBonusModifier = 1;
    engine::DateTime dateGameInstalled;

    // The accessories last put on a pet (gone once their scene is).
    engine::Handle<engine::GameObject> currentHat;
    engine::Handle<engine::GameObject> currentGlasses;
    engine::Handle<engine::GameObject> currentMoustache;

    // Finished runs of the jumping mini-game, which pace its adverts.
    int dogJumpGamesPlayed = 0;

    // The settings store: the profile's once attached, an in-memory one before that.
    engine::PreferenceStore* attachedStore = nullptr;
    std::unique_ptr<engine::PreferenceStore> memoryStore = engine::PreferenceStore::InMemory();
};

}  // namespace game

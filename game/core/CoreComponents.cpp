/*
 * Connects the level components to the engine: one function registers the component types, the
 * other adds a section with the level's state to the run summary. The section is filled by a
 * callback that reads the current Game and the stored balances at the time it is called.
 */
#include "game/core/CoreComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/RunSummary.h"
#include "game/core/AchievementHandler.h"
#include "game/core/Coin.h"
#include "game/core/CoinGemSpawner.h"
#include "game/core/CoinsManager.h"
#include "game/core/DestroyOnLoad.h"
#include "game/core/Diamond.h"
#include "game/core/BounceClockTimerLevel.h"
#include "game/core/Game.h"
#include "game/core/HideTutorial.h"
#include "game/core/HideAfterSeconds.h"
#include "game/core/HomeButton.h"
#include "game/core/LeaderboardServices.h"
#include "game/core/LevelJump.h"
#include "game/core/TutorialGame.h"
#include "game/core/TutorialTimer.h"
#include "game/core/LoadNextLevelButton.h"
#include "game/core/Lookup.h"
#include "game/core/QuitOnEscapeOrBack.h"
#include "game/core/ResumeButton.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/core/TimePlayedModifier.h"
#include "game/core/Timer.h"
#include "game/core/TriggerAchievementInteraction.h"
#include "game/core/WaypointArrow.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/WearItems.h"
#include "game/interactions/ItemInteract.h"

namespace game {
namespace {

// Works without a Game too: progress and bestProgress are then 0 and missions is an empty list,
// while score, coins, diamonds and owned items come from static calls and are read either way.
void WriteLevelState(engine::Runtime&, nlohmann::json& summary) {
    const Game* game = Game::Instance();
    summary["score"] = Game::TotalScore();
    summary["progress"] = game ? game->points().Share() : 0.0f;
    // The saved best can be higher than the progress above it: after an earlier visit that reached
    // 0.6, a new visit may show 0.2 beside 0.6.
    summary["bestProgress"] = game ? game->currentProgress() : 0.0f;
    summary["coins"] = ItemUnlocks::GetNumCoins();
    summary["diamonds"] = ItemUnlocks::GetNumDiamonds();
    summary["owned"] = ItemUnlocks::BoughtItems();
    summary["missions"] = game ? game->CompletedMissionNames() : std::vector<std::string>{};
}

}  // namespace

// Collectable is absent because its AddToWallet is pure virtual, so it cannot be created; its
// concrete kinds Coin and Diamond are registered instead.
void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<Game>();
    registry.Register<TutorialGame>();
    registry.Register<TutorialTimer>();
    registry.Register<HideTutorial>();
    registry.Register<BounceClockTimerLevel>();
    registry.Register<AchievementHandler>();
    registry.Register<TriggerAchievementInteraction>();
    registry.Register<LeaderboardServices>();
    registry.Register<Lookup>();
    registry.Register<CoinsManager>();
    registry.Register<Coin>();
    registry.Register<Diamond>();
    registry.Register<CoinGemSpawner>();
    registry.Register<TimePlayedModifier>();
    registry.Register<Timer>();
    registry.Register<HomeButton>();
    registry.Register<LoadNextLevelButton>();
    registry.Register<ResumeButton>();
    registry.Register<HideAfterSeconds>();
    registry.Register<DestroyOnLoad>();
    registry.Register<WaypointArrow>();
    registry.Register<LevelJump>();
    registry.Register<QuitOnEscapeOrBack>();
    registry.Register<WearItems>();
    registry.Register<ItemInteract>();
}

void InstallCore(engine::Runtime& runtime) {
    // GetOrCreate lets this run whether or not a RunSummary exists already.
    runtime.services().GetOrCreate<engine::RunSummary>().AddSection(WriteLevelState);
}

}  // namespace game

/*
 * Connects the jumping mini-game to the engine: one function registers its component types, the
 * other adds a section to the run summary. That section is filled from the active scene's
 * GameManager and the settings store.
 */
#include "game/minigames/jump/JumpComponents.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/RunSummary.h"
#include "game/minigames/jump/DogButton.h"
#include "game/minigames/jump/DogGamePlayer.h"
#include "game/minigames/jump/GameManager.h"
#include "game/minigames/jump/GlobalVarManager.h"
#include "game/minigames/jump/Pillar.h"
#include "game/minigames/jump/Scroll.h"

namespace game {
namespace {

// In the jumping mini-game the run's pillars are the score.
void WriteJumpRun(engine::Runtime& runtime, nlohmann::json& summary) {
    const engine::Scene* scene = runtime.activeScene();
    const GameManager* manager = scene ? scene->FindObjectOfType<GameManager>() : nullptr;
    // With no active scene, or one without a GameManager, the summary gets none of these keys.
    if (!manager) return;
    summary["score"] = manager->score;
    // Read from the store through a static call, so the scene needs no GlobalVarManager.
    summary["bestScore"] = GlobalVarManager::LoadScoreRecord();
    summary["gameOver"] = manager->isGameOver;
}

}  // namespace

void RegisterJumpComponents(engine::ComponentRegistry& registry) {
    registry.Register<GameManager>();
    registry.Register<DogGamePlayer>();
    registry.Register<Pillar>();
    registry.Register<Scroll>();
    registry.Register<DogButton>();
    registry.Register<GlobalVarManager>();
}

void InstallJump(engine::Runtime& runtime) {
    runtime.services().GetOrCreate<engine::RunSummary>().AddSection(WriteJumpRun);
}

}  // namespace game

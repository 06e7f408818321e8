/*
 * Connects the play-time code to the engine: one function registers the component types, the other
 * adds a section to the run summary. The section writer is only handed over at install time and
 * looks up the active scene when it is called.
 */
#include "game/playtime/PlayTimeComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/RunSummary.h"
#include "game/playtime/BowlMove.h"
#include "game/playtime/CatController.h"
#include "game/playtime/CatLaser.h"
#include "game/playtime/CatPlayBox.h"
#include "game/playtime/CatRandomBehavior.h"
#include "game/playtime/CatShower.h"
#include "game/playtime/DangleStick.h"
#include "game/playtime/JumpUpScreen.h"
#include "game/playtime/PlayTimeGame.h"
#include "game/playtime/SwipeScript.h"
#include "game/playtime/ThrowBall.h"
#include "game/playtime/ThrowFish.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

// The toys played in this visit and the one running, for a play-time scene.
void WritePlayTime(engine::Runtime& runtime, nlohmann::json& summary) {
    engine::Scene* scene = runtime.activeScene();
    const PlayTimeGame* game = scene ? PlayTimeGame::Instance(*scene) : nullptr;
    // Without a scene or a PlayTimeGame the summary gets no "playtime" key at all, rather than an
    // empty one.
    if (!game) return;
    nlohmann::json visited = nlohmann::json::array();
    // Names keep the order of the list, and repeats are not removed.
    for (PlayTimeGame::GameMode mode : game->modesVisited())
        visited.push_back(PlayTimeGame::ModeName(mode));
    // The JSON library turns a braced list of pairs that start with a string into an object, here
    // with two keys.
    summary["playtime"] = {{"mode", PlayTimeGame::ModeName(game->CurrentGameMode())},
                           {"modesVisited", visited}};
}

}  // namespace

void RegisterPlayTimeComponents(engine::ComponentRegistry& registry) {
    registry.Register<PlayTimeGame>();
    registry.Register<CatController>();
    registry.Register<CatRandomBehavior>();
    registry.Register<JumpUpScreen>();
    registry.Register<CatLaser>();
    registry.Register<CatPlayBox>();
    registry.Register<CatShower>();
    registry.Register<DangleStick>();
    registry.Register<ThrowBall>();
    registry.Register<ThrowFish>();
    registry.Register<SwipeScript>();
    registry.Register<BowlMove>();
}

void InstallPlayTime(engine::Runtime& runtime) {
    // GetOrCreate means the summary service need not exist before this call.
    runtime.services().GetOrCreate<engine::RunSummary>().AddSection(WritePlayTime);
}

}  // namespace game

/*
 * Connects the swinging game to the engine: one function registers its component types, the other
 * adds a writer to the run summary. The writer reads the shared SwingRound and SwingScores at the
 * moment it is called, so the summary shows the round as it stands then.
 */
#include "game/minigames/swing/SwingComponents.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/RunSummary.h"
#include "game/minigames/swing/AnimatedAtlas.h"
#include "game/minigames/swing/CatSwingCameraController.h"
#include "game/minigames/swing/FollowPlayer.h"
#include "game/minigames/swing/GameController.h"
#include "game/minigames/swing/GameoverManager.h"
#include "game/minigames/swing/ItemMover.h"
#include "game/minigames/swing/MenuManager.h"
#include "game/minigames/swing/ParticleDestroy.h"
#include "game/minigames/swing/PlatformMover.h"
#include "game/minigames/swing/PlayerManager.h"
#include "game/minigames/swing/SwingRound.h"
#include "game/minigames/swing/SwingScores.h"
#include "game/minigames/swing/TextureRandomizer.h"
#include "game/minigames/swing/TriggerDetector.h"

namespace game {
namespace {

// A swinging round reports its own score in place of a place's.
void WriteSwingRound(engine::Runtime& runtime, nlohmann::json& summary) {
    const engine::Scene* scene = runtime.activeScene();
    // The round's values are shared and do not depend on a scene, so the GameController's presence
    // decides whether they belong in this summary; without one the summary is left unchanged.
    if (!scene || !scene->FindObjectOfType<GameController>()) return;
    const SwingRound& round = SwingRound::Get();
    // The score goes to the top level, replacing a value already under that key, while the other
    // figures are grouped under their own key.
    summary["score"] = round.score;
    summary["swing"] = {{"gameover", round.gameover},
                        {"collectedGem", round.collectedGem},
                        {"platformCreated", round.platformCreated},
                        {"bestScore", SwingScores::Best()},
                        {"availableGem", SwingScores::Gems()}};
}

}  // namespace

// The types are listed by hand, so a new component of this game needs its own line here.
void RegisterSwingComponents(engine::ComponentRegistry& registry) {
    registry.Register<GameController>();
    registry.Register<PlayerManager>();
    registry.Register<PlatformMover>();
    registry.Register<ItemMover>();
    registry.Register<TriggerDetector>();
    registry.Register<TextureRandomizer>();
    registry.Register<MenuManager>();
    registry.Register<GameoverManager>();
    registry.Register<CatSwingCameraController>();
    registry.Register<FollowPlayer>();
    registry.Register<AnimatedAtlas>();
    registry.Register<ParticleDestroy>();
}

void InstallSwing(engine::Runtime& runtime) {
    // GetOrCreate lets this run whether or not the summary service exists yet.
    runtime.services().GetOrCreate<engine::RunSummary>().AddSection(WriteSwingRound);
}

}  // namespace game

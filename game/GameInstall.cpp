/*
 * Assembles the game on a runtime: the engine first, then the component types, then the game's
 * systems and services. RegisterGameComponents needs only a registry, so the types can also be
 * registered without installing anything. Some folders, such as pet and combat, are only
 * registered here and have no install call.
 */
#include "game/GameInstall.h"

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/AdComponents.h"
#include "game/combat/CombatComponents.h"
#include "game/core/CoreComponents.h"
#include "game/frontend/FrontendComponents.h"
#include "game/housebuilding/HouseBuildingComponents.h"
#include "game/interactions/InteractionComponents.h"
#include "game/minigames/jump/JumpComponents.h"
#include "game/minigames/swing/SwingComponents.h"
#include "game/multiplayer/MultiplayerComponents.h"
#include "game/people/PeopleComponents.h"
#include "game/pet/PetComponents.h"
#include "game/playtime/PlayTimeComponents.h"
#include "game/rendering/RenderingComponents.h"
#include "game/survival/SurvivalComponents.h"

namespace game {

// Each folder keeps its own list of types; a new folder joins the game through a call here.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterPetComponents(registry);
    RegisterInteractionComponents(registry);
    RegisterPeopleComponents(registry);
    RegisterFrontendComponents(registry);
    RegisterAdComponents(registry);
    RegisterJumpComponents(registry);
    RegisterSwingComponents(registry);
    RegisterPlayTimeComponents(registry);
    RegisterHouseBuildingComponents(registry);
    RegisterRenderingComponents(registry);
    RegisterSurvivalComponents(registry);
    RegisterCombatComponents(registry);
    RegisterMultiplayerComponents(registry);
}

void InstallGame(engine::Runtime& runtime, const engine::EngineOptions& engine) {
    // Runs first so that the game's installers meet a runtime that already has the engine on it.
    engine::InstallEngine(runtime, engine);
    RegisterGameComponents(runtime.registry());
    // Order matters where an installer looks up a service at once: InstallAdverts, for example,
    // sets the Adverts service before InstallJump and those after it run.
    InstallCore(runtime);
    InstallAdverts(runtime);
    InstallJump(runtime);
    InstallSwing(runtime);
    InstallPlayTime(runtime);
    InstallPeople(runtime);
    InstallSurvival(runtime);
    InstallMultiplayer(runtime);
}

}  // namespace game

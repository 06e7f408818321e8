#include "game/GameInstall.h"

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/AdComponents.h"
#include "game/core/CoreComponents.h"
#include "game/frontend/FrontendComponents.h"
#include "game/pet/PetComponents.h"
#include "game/interactions/InteractionComponents.h"
#include "game/rendering/RenderingComponents.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterPetComponents(registry);
    RegisterInteractionComponents(registry);
    RegisterFrontendComponents(registry);
    RegisterAdComponents(registry);
    RegisterRenderingComponents(registry);
}

void InstallGame(engine::Runtime& runtime, const engine::EngineOptions& engine) {
    engine::InstallEngine(runtime, engine);
    RegisterGameComponents(runtime.registry());
    InstallCore(runtime);
    InstallAdverts(runtime);
}

}  // namespace game

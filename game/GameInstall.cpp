#include "game/GameInstall.h"

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry&) {}

void InstallGame(engine::Runtime& runtime) {
    engine::InstallEngine(runtime);
    RegisterGameComponents(runtime.registry());
}

}  // namespace game

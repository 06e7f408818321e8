#include "engine/Engine.h"

#include "engine/behaviours/Rotator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Rotator>();
}

void InstallEngine(Runtime& runtime, const EngineOptions&) {
    RegisterEngineComponents(runtime.registry());
}

}  // namespace engine

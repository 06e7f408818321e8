#include "engine/Engine.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/behaviours/Rotator.h"
#include "engine/camera/CameraComponents.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/InputComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Rotator>();
    RegisterInputComponents(registry);
    RegisterUiComponents(registry);
    RegisterRenderComponents(registry);
    RegisterCameraComponents(registry);
    RegisterAnimationComponents(registry);
}

void InstallEngine(Runtime& runtime, const EngineOptions&) {
    RegisterEngineComponents(runtime.registry());
}

}  // namespace engine

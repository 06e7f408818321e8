/*
 * Joins the engine's folders into one set-up: it registers the component types of each folder,
 * then installs the systems that the options ask for on a runtime.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/behaviours/Rotator.h"
#include "engine/camera/CameraComponents.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/InputComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/motion/MotionComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics2d/Physics2DComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiComponents.h"

namespace engine {

// A new component type normally goes into the function of its own folder; Rotator is the one type
// registered here directly.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Rotator>();
    RegisterPhysicsComponents(registry);
    RegisterPhysics2DComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterInputComponents(registry);
    RegisterUiComponents(registry);
    RegisterRenderComponents(registry);
    RegisterCameraComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterAudioComponents(registry);
    RegisterMotionComponents(registry);
}

void InstallEngine(Runtime& runtime, const EngineOptions& options) {
    // Types are registered whatever the options say, so a scene may name a component whose system
    // is switched off.
    RegisterEngineComponents(runtime.registry());
    InstallAudio(runtime, options.audioDevice, options.audioVolume);
    if (options.physics) InstallPhysics(runtime);
    if (options.physics2d) InstallPhysics2D(runtime);
    if (options.navigation) InstallNavigation(runtime);
}

}  // namespace engine

/*
 * Connects navigation to the engine in two separate steps: one makes the agent component known to
 * the registry, the other gives the runtime a factory that makes a navigation system for the scene
 * it is passed.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/RecastNavigation.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavMeshAgent>();
}

void InstallNavigation(Runtime& runtime) {
    runtime.AddSystemFactory([](Scene& scene) { return MakeRecastNavigation(scene); });
}

}  // namespace engine

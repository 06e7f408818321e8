/*
 * Makes the 2D physics types known to the registry and hooks world creation into the runtime.
 */
#include "engine/physics2d/Physics2DComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics2d/Box2DWorld.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// The abstract Collider2D is left out, as it can't be instantiated.
void RegisterPhysics2DComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>();
    registry.Register<BoxCollider2D>();
    registry.Register<CircleCollider2D>();
}

void InstallPhysics2D(Runtime& runtime) {
    // Each call makes a separate world, so scenes share no bodies.
    runtime.AddSystemFactory([](Scene& scene) { return MakeBox2DWorld(scene); });
}

}  // namespace engine

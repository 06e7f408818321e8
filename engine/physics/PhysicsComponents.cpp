/*
 * Registers the rigid body and collider component types with a registry, and gives the runtime a
 * factory that makes a Bullet world for the scene passed to it.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
    registry.Register<MeshCollider>();
}

void InstallPhysics(Runtime& runtime) {
    // The world made here is what Physics and Rigidbody look up with FindSystem<PhysicsWorld>().
    runtime.AddSystemFactory([](Scene& scene) { return MakeBulletPhysicsWorld(scene); });
}

}  // namespace engine

#pragma once

#include <memory>

namespace engine {

class PhysicsWorld;
class Scene;

/// The physics world of a scene, simulated with Bullet.
std::unique_ptr<PhysicsWorld> MakeBulletPhysicsWorld(Scene& scene);

}  // namespace engine

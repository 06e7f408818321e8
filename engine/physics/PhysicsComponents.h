#pragma once

namespace engine {

class ComponentRegistry;
class Runtime;

/// Registers the 3D physics component types.
void RegisterPhysicsComponents(ComponentRegistry& registry);
/// Gives every new scene a Bullet physics world.
void InstallPhysics(Runtime& runtime);

}  // namespace engine

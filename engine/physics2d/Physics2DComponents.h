#pragma once

namespace engine {

class ComponentRegistry;
class Runtime;

/// Registers the 2D physics component types.
void RegisterPhysics2DComponents(ComponentRegistry& registry);
/// Gives every new scene a Box2D world.
void InstallPhysics2D(Runtime& runtime);

}  // namespace engine

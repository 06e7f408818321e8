#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the head look-at, the path movers, the mesh exploder and the destructible barrel.
void RegisterMotionComponents(ComponentRegistry& registry);

}  // namespace engine

#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the animation controller and the clip animation.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine

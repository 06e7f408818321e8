#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the interaction framework's component types.
void RegisterInteractionComponents(engine::ComponentRegistry& registry);

}  // namespace game

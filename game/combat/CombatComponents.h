#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the combat layer's component types.
void RegisterCombatComponents(engine::ComponentRegistry& registry);

}  // namespace game

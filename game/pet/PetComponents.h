#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the pet's controller, action handler, animation bridge, helpers and cameras.
void RegisterPetComponents(engine::ComponentRegistry& registry);

}  // namespace game

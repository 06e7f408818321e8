#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the components of the house-furnishing scene.
void RegisterHouseBuildingComponents(engine::ComponentRegistry& registry);

}  // namespace game

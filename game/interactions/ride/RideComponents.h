#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the ride, drive, climb and follow components.
void RegisterRideComponents(engine::ComponentRegistry& registry);

}  // namespace game

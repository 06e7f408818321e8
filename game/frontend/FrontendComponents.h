#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the start menu's component types (this folder's explicit list).
void RegisterFrontendComponents(engine::ComponentRegistry& registry);

}  // namespace game

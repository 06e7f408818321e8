#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the front end's component types: the start menu, loading, quality, editions, the
/// remote switch and the menu helpers (this folder's explicit list).
void RegisterFrontendComponents(engine::ComponentRegistry& registry);

}  // namespace game

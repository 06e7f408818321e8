#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the rendering helpers: room visibility, quality culling and swapping, and the
/// ambient boost (this folder's explicit list).
void RegisterRenderingComponents(engine::ComponentRegistry& registry);

}  // namespace game

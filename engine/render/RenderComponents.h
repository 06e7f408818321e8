#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the renderers, particle systems, lines, trails and lights.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine

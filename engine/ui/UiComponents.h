#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the user-interface widgets.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine

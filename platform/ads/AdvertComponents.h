#pragma once

namespace engine {
class ComponentRegistry;
}

namespace platform {

/// Registers the component types of the advert panels.
void RegisterAdvertComponents(engine::ComponentRegistry& registry);

}  // namespace platform

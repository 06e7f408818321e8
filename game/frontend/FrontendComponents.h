#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the front end's component types: loading, quality, editions, the remote switch
/// and the menu helpers.
void RegisterFrontendComponents(engine::ComponentRegistry& registry);

}  // namespace game

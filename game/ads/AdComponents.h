#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers the advertising component types (with the advert panels of the platform).
void RegisterAdComponents(engine::ComponentRegistry& registry);
/// Installs the advert wrapper and pacing on a runtime, over its advertising service.
void InstallAdverts(engine::Runtime& runtime);

}  // namespace game

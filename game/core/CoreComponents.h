#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers the level play, mission and wallet components, with the pet's accessory holder
/// and the once-only scoring they use.
void RegisterCoreComponents(engine::ComponentRegistry& registry);
/// Adds the level state (score, progress, wallet, owned items, missions) to the run summary.
void InstallCore(engine::Runtime& runtime);

}  // namespace game

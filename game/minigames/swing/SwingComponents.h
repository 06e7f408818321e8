#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers the swinging game's component types.
void RegisterSwingComponents(engine::ComponentRegistry& registry);
/// Adds the swinging game's round to the run summary.
void InstallSwing(engine::Runtime& runtime);

}  // namespace game

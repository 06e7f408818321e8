#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers the survival round's component types.
void RegisterSurvivalComponents(engine::ComponentRegistry& registry);
/// Adds the survival round's outcome to the run summary.
void InstallSurvival(engine::Runtime& runtime);

}  // namespace game

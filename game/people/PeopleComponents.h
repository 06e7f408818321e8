#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers the townspeople's and emotions' component types.
void RegisterPeopleComponents(engine::ComponentRegistry& registry);
/// Adds the emotions played to the headless run's summary.
void InstallPeople(engine::Runtime& runtime);

}  // namespace game

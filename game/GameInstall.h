#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers every game component type (the explicit list of each game folder).
void RegisterGameComponents(engine::ComponentRegistry& registry);
/// Installs the engine and the game on a runtime: component types, systems and services.
void InstallGame(engine::Runtime& runtime);

}  // namespace game

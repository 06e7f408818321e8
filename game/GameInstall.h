#pragma once

#include "engine/Engine.h"

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

namespace game {

/// Registers every game component type (the explicit list of each game folder).
void RegisterGameComponents(engine::ComponentRegistry& registry);
/// Installs the engine (with the chosen adapters) and the game on a runtime: component types,
/// systems and services.
void InstallGame(engine::Runtime& runtime, const engine::EngineOptions& engine = {});

}  // namespace game

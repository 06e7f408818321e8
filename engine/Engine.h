#pragma once

namespace engine {

class ComponentRegistry;
class Runtime;

/// Registers every engine component type (the explicit list of each engine folder).
void RegisterEngineComponents(ComponentRegistry& registry);
/// Registers the engine's component types and installs its per-scene systems on a runtime.
void InstallEngine(Runtime& runtime);

}  // namespace engine

#pragma once

namespace engine {

class ComponentRegistry;
class Runtime;

/// Which real adapters a run installs; the others are left out and their components do nothing.
struct EngineOptions {
    /// 3D rigid-body physics.
    bool physics = true;
    /// 2D physics for side-view mini-games.
    bool physics2d = true;
    /// Navigation meshes and agents.
    bool navigation = true;
    /// Sound through the sound card (off: a silent mixer that keeps the timing).
    bool audioDevice = false;
    /// Loudness of the whole mix at the start, from 0 to 1 (a client that reads the player's
    /// sound switch later starts at 0, so nothing sounds before it knows).
    float audioVolume = 1;
};

/// Registers every engine component type (the explicit list of each engine folder).
void RegisterEngineComponents(ComponentRegistry& registry);
/// Registers the engine's component types and installs the chosen per-scene systems on a runtime.
void InstallEngine(Runtime& runtime, const EngineOptions& options = {});

}  // namespace engine

#pragma once

namespace engine {

class Scene;

/// A per-scene engine service stepped by the frame loop (physics, navigation, audio, ...).
/// Each hook runs after the components' callbacks of the same phase.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// Called once after the scene's objects were created and awoken.
    virtual void OnSceneStarted(Scene&) {}
    /// Called every fixed step after FixedUpdate.
    virtual void FixedStep(Scene&, float) {}
    /// Called every frame after Update.
    virtual void Update(Scene&, float) {}
    /// Called every frame after LateUpdate.
    virtual void LateUpdate(Scene&, float) {}
};

}  // namespace engine

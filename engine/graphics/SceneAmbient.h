#pragma once

namespace engine {

class Scene;

/// Strength of a scene's ambient light: its "ambient" setting, or the renderer's default.
float SceneAmbient(const Scene& scene);
/// Sets a scene's ambient light strength (its "ambient" setting).
void SetSceneAmbient(Scene& scene, float strength);

}  // namespace engine

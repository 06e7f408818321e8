#pragma once

#include "engine/camera/CameraFilter.h"
#include "engine/graphics/DrawList.h"
#include "engine/math/Color.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Scene;

/// One full-screen effect laid over the 3D view.
struct ScreenFilter {
    /// The effect.
    FilterEffect effect = FilterEffect::Tint;
    /// Strength from 0 (none) to 1.
    float intensity = 1;
    /// Colour of the tint effect.
    Color tint{1, 1, 1, 1};
};

/// What one frame of the 3D view needs besides the items to draw.
struct FrameSettings {
    /// World-to-camera matrix.
    glm::mat4 view{1};
    /// Camera projection.
    glm::mat4 projection{1};
    /// Background colour.
    Color sky{0.55f, 0.75f, 0.95f, 1};
    /// Direction the sunlight travels.
    glm::vec3 lightDirection{-0.4f, -1.0f, -0.3f};
    /// Sunlight colour and strength.
    Color lightColor{1, 0.97f, 0.9f, 1};
    /// Ambient light strength.
    float ambient = 0.35f;
    /// Full-screen effects laid over the view, in order.
    std::vector<ScreenFilter> filters;
    /// Seconds since start, for effects that move.
    float time = 0;
    /// Whether the sunlight casts shadows.
    bool shadows = true;
};

/// What the main camera sees of a scene: the items to draw and the frame's settings.
struct SceneView {
    /// Meshes and particle billboards, unsorted.
    std::vector<DrawItem> items;
    /// Camera, light and sky.
    FrameSettings settings;
    /// Whether the scene has a camera to look through.
    bool hasCamera = false;
};

/// Gathers the enabled renderers on active objects in the main camera's layers (meshes, lines
/// and trails), the particles, the showing camera filters, the first directional light and the
/// camera's matrices and background.
SceneView CollectSceneView(Scene& scene);

}  // namespace engine

#pragma once

#include "engine/camera/CameraRay.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

#include <glm/glm.hpp>

namespace engine {

class Scene;

/// A view into the scene from its object, looking along the object's forward axis. The screen
/// is the input's screen size, in pixels with the origin at the bottom left.
class Camera : public Component {
public:
    static constexpr std::string_view TypeName = "Camera";
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Nearest distance drawn.
    float nearClipPlane = 0.3f;
    /// Farthest distance drawn.
    float farClipPlane = 1000;
    /// Bit mask of the layers drawn (all by default).
    int cullingMask = -1;
    /// Drawing order among cameras (higher on top).
    float depth = 0;
    /// Colour behind everything.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    /// Width over height of the screen.
    float aspect() const;
    /// The view matrix: world to camera space (right, up, back), as OpenGL expects.
    glm::mat4 ViewMatrix() const;
    /// The perspective projection matrix.
    glm::mat4 ProjectionMatrix() const;
    /// The ray from the camera through a screen point in pixels.
    CameraRay ScreenPointToRay(glm::vec2 screenPoint) const;
    /// A world point in screen pixels (x, y) and its distance in front of the camera (z).
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    /// Whether the camera draws a layer.
    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1;
    }

    /// The enabled camera on an active object tagged "MainCamera", else the deepest enabled one.
    static Camera* Main(const Scene& scene);
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    glm::vec2 ScreenSize() const;
};

}  // namespace engine

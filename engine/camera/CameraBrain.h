#pragma once

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class VirtualCamera;

/// Sits beside a camera and places it at the live virtual camera with the highest priority,
/// blending smoothly when that changes. Without any live placement it leaves the camera alone.
class CameraBrain : public Component {
public:
    static constexpr std::string_view TypeName = "CameraBrain";

    /// Picks the placement and moves the camera.
    void LateUpdate() override;
    /// The placement in charge, or nullptr.
    VirtualCamera* activeCamera() const { return active_.Get(); }
    /// Whether a blend is in progress.
    bool isBlending() const { return blendElapsed_ < blendLength_; }
    /// Declares the fields.
    static void Describe(TypeBuilder&) {}

private:
    Handle<VirtualCamera> active_;
    glm::vec3 fromPosition_{0, 0, 0};
    glm::quat fromRotation_{1, 0, 0, 0};
    float blendElapsed_ = 0;
    float blendLength_ = 0;
};

}  // namespace engine

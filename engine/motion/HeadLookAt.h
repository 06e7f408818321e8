#pragma once

#include "engine/core/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Turns a head bone toward a target after the animation has posed it, within yaw and pitch
/// limits and blended by a weight.
class HeadLookAt : public Component {
public:
    static constexpr std::string_view TypeName = "HeadLookAt";
    /// What the head looks at (none: the head keeps its pose).
    Handle<Transform> target;
    /// The head bone (none: this object).
    Handle<Transform> head;
    /// How far the head follows, from 0 (not at all) to 1 (fully).
    float headWeight = 1;
    /// Largest turn to either side, in degrees.
    float maxYaw = 70;
    /// Largest nod up or down, in degrees.
    float maxPitch = 40;

    /// Remembers the head's resting pose.
    void Start() override;
    /// Turns the head.
    void LateUpdate() override;
    /// Looks at another transform.
    void SetTarget(Transform* newTarget) { target = newTarget; }
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    Transform& Head() const;

    glm::quat rest_{1, 0, 0, 0};
};

}  // namespace engine

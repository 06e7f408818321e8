#pragma once

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

namespace engine {

/// The follow-camera rig: trails a target smoothly, staying at an offset behind it (in the
/// target's heading) and turning to look at it.
class FollowCamera : public Component {
public:
    static constexpr std::string_view TypeName = "FollowCamera";
    /// What the camera trails (none: it stays where it is).
    Handle<Transform> target;
    /// How quickly the position closes in on its goal (per second).
    float moveSpeed = 3;
    /// How quickly the rotation turns toward the target (per second).
    float turnSpeed = 1;
    /// Goal position relative to the target, in the target's heading (behind and above).
    glm::vec3 offset{0, 2, -4};
    /// Point looked at, relative to the target's position.
    glm::vec3 lookOffset{0, 1, 0};

    /// Moves and turns toward the goal after everything else moved.
    void LateUpdate() override;
    /// Points the camera at another transform.
    void SetTarget(Transform* newTarget) { target = newTarget; }
    /// Jumps straight to the goal.
    void Snap();
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

private:
    void Approach(float moveShare, float turnShare);
};

}  // namespace engine

/*
 * Trails a target by closing part of the gap to a goal pose. LateUpdate works out the shares from
 * the frame time and Snap passes full ones, and both leave the movement to Approach.
 */
#include "engine/camera/FollowCamera.h"

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

#include <cmath>

namespace engine {

void FollowCamera::LateUpdate() {
    // With moveSpeed 3 and a frame of 1/60 second, the move share is about 0.049.
    float dt = time().deltaTime();
    // Exponential approach: the same share of the gap closes per second at any frame rate.
    Approach(1 - std::exp(-moveSpeed * dt), 1 - std::exp(-turnSpeed * dt));
}

void FollowCamera::Snap() {
    Approach(1, 1);
}

void FollowCamera::Approach(float moveShare, float turnShare) {
    const Transform* followed = target.Get();
    if (!followed) return;
    glm::vec3 forward = followed->forward();
    // Only the heading counts, so a target that pitches or rolls does not swing the camera. Facing
    // +X gives 90 degrees and turns the offset (0, 2, -4) into (-4, 2, 0).
    float yaw = std::atan2(forward.x, forward.z);
    glm::quat heading = glm::angleAxis(yaw, glm::vec3(0, 1, 0));
    glm::vec3 goal = followed->position() + heading * offset;
    glm::vec3 position = glm::mix(transform().position(), goal, moveShare);
    // Measured from the new position, so the view fits where the camera ends up.
    glm::vec3 look = followed->position() + lookOffset - position;
    glm::quat rotation = transform().rotation();
    // Too close to the look point there is no usable direction, so the rotation is kept.
    if (glm::length(look) > 1e-4f) rotation = glm::slerp(rotation, LookRotation(look), turnShare);
    transform().SetPositionAndRotation(position, rotation);
}

void FollowCamera::Describe(TypeBuilder& builder) {
    builder.Field("target", &FollowCamera::target)
        .Field("moveSpeed", &FollowCamera::moveSpeed)
        .Field("turnSpeed", &FollowCamera::turnSpeed)
        .Field("offset", &FollowCamera::offset)
        .Field("lookOffset", &FollowCamera::lookOffset)
        .Operation("Snap", &FollowCamera::Snap);
}

}  // namespace engine

/*
 * Aims a bone by measuring the target's direction in the frame of its rest pose, limiting the
 * angles and blending. Start must record rest_ before LateUpdate uses it.
 */
#include "engine/motion/HeadLookAt.h"

#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

Transform& HeadLookAt::Head() const {
    Transform* bone = head.Get();
    return bone ? *bone : transform();
}

void HeadLookAt::Start() {
    rest_ = Head().localRotation();
}

void HeadLookAt::LateUpdate() {
    const Transform* looked = target.Get();
    if (!looked) return;
    Transform& bone = Head();
    glm::quat parent = bone.parent() ? bone.parent()->rotation() : glm::quat(1, 0, 0, 0);
    // Undoing parent and rest rotation makes +Z the resting gaze, so yaw and pitch of zero mean no
    // turn.
    glm::vec3 toward = glm::inverse(parent * rest_) * (looked->position() - bone.position());
    if (glm::length(toward) < 1e-5f) return;
    float yaw = std::clamp(glm::degrees(std::atan2(toward.x, toward.z)), -maxYaw, maxYaw);
    float pitch =
        std::clamp(glm::degrees(std::atan2(-toward.y, glm::length(glm::vec2(toward.x, toward.z)))),
                   -maxPitch, maxPitch);
    glm::quat look = rest_ * glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                     glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    // Blending from rest_, not from the current rotation, stops turns accumulating over frames.
    bone.SetLocalRotation(glm::slerp(rest_, look, Clamp01(headWeight)));
}

void HeadLookAt::Describe(TypeBuilder& builder) {
    builder.Field("target", &HeadLookAt::target)
        .Field("head", &HeadLookAt::head)
        .Field("headWeight", &HeadLookAt::headWeight)
        .Field("maxYaw", &HeadLookAt::maxYaw)
        .Field("maxPitch", &HeadLookAt::maxPitch);
}

}  // namespace engine

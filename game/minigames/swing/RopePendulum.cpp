/*
 * Models the swing as an angle and an angular velocity on a rope of fixed length. Grab derives
 * that state from two positions and has to come before Step, which advances it; the other methods
 * only read it.
 */
#include "game/minigames/swing/RopePendulum.h"

#include <algorithm>
#include <cmath>

namespace game {

void RopePendulum::Grab(glm::vec2 hook, glm::vec2 weight, float pushSpeed) {
    hook_ = hook;
    const glm::vec2 offset = weight - hook;
    // The minimum keeps the divisions by length_ finite when the weight is at the hook.
    length_ = std::max(glm::length(offset), 0.01f);
    angle_ = std::atan2(offset.x, -offset.y);
    startAngle_ = angle_;
    // Pushes toward the far side: from a negative angle, 3 units per second on a rope of 5 gives
    // +0.6 radians per second.
    angularVelocity_ = (angle_ <= 0 ? pushSpeed : -pushSpeed) / length_;
}

void RopePendulum::Step(float seconds, float gravity) {
    angularVelocity_ -= gravity / length_ * std::sin(angle_) * seconds;
    // Uses the velocity just updated, which keeps the swing from gaining height step by step.
    angle_ += angularVelocity_ * seconds;
}

bool RopePendulum::ReachedRelease(float releaseShare) const {
    const float direction = startAngle_ <= 0 ? 1.0f : -1.0f;
    // Mirrored so that the far side is positive whichever side the swing began on: from -0.8 with
    // a share of 1, release comes at +0.8.
    const float forward = angle_ * direction;
    const bool turning = forward > 0 && angularVelocity_ * direction <= 0;
    return forward >= std::abs(startAngle_) * releaseShare || turning;
}

glm::vec2 RopePendulum::Position() const {
    return hook_ + length_ * glm::vec2(std::sin(angle_), -std::cos(angle_));
}

glm::vec2 RopePendulum::Velocity() const {
    return length_ * angularVelocity_ * glm::vec2(std::cos(angle_), std::sin(angle_));
}

}  // namespace game

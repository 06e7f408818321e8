#pragma once

#include <glm/glm.hpp>

namespace game {

/// A weight on a taut rope under a hook, swinging in the side-view plane (x right, y up). It is
/// stepped with gravity at the physics step; the angle is measured from straight down, positive
/// toward +x.
class RopePendulum {
public:
    /// Hangs the weight at its current position from the hook, pushed along the arc toward
    /// the hook's other side at a speed.
    void Grab(glm::vec2 hook, glm::vec2 weight, float pushSpeed);
    /// Advances the swing by a span of seconds under a downward gravity.
    void Step(float seconds, float gravity);
    /// Whether the forward swing has reached the point where the weight lets go: a share of
    /// the starting amplitude on the far side, or the far turning point if that comes first.
    bool ReachedRelease(float releaseShare) const;
    /// The weight's position.
    glm::vec2 Position() const;
    /// The weight's velocity along the arc.
    glm::vec2 Velocity() const;
    /// The rope's angle from straight down, in radians.
    float Angle() const { return angle_; }

private:
    glm::vec2 hook_{0};
    float length_ = 1;
    float angle_ = 0;
    float startAngle_ = 0;
    float angularVelocity_ = 0;
};

}  // namespace game

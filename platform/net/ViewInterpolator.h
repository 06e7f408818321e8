#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <deque>
#include <optional>

namespace platform::net {

/// Smooths a remote copy of a view: keeps the last received poses with their server times and
/// shows the pose of a moment slightly in the past, blended between the two states around it.
class ViewInterpolator {
public:
    /// A position and rotation.
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    /// How far behind the given time the shown pose is, in seconds (about two updates).
    double delay = 0.12;
    /// Moving further than this between two states jumps instead of sliding.
    float teleportDistance = 3.0f;

    /// Adds a received state; a state older than the newest one is ignored.
    void Push(double serverTime, const Pose& pose);
    /// The pose to show at serverTime; nothing before the first state.
    std::optional<Pose> Sample(double serverTime) const;
    /// Forgets every state.
    void Clear() { states_.clear(); }

private:
    struct State {
        double time = 0.0;
        Pose pose;
    };

    std::deque<State> states_;
};

}  // namespace platform::net

#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

/// A linear turn of a transform about one of its own axes by an angle over some seconds. Turns
/// that overlap on one object add up, so a second start turns it further.
struct LocalTurn {
    /// Starts the turn (an axis of zero length turns nothing).
    static void Start(engine::Transform& target, glm::vec3 localAxis, float degrees, float seconds);
};

}  // namespace game

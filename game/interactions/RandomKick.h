#pragma once

#include <glm/glm.hpp>

namespace engine {
class Random;
class Rigidbody;
}  // namespace engine

namespace game {

/// The kick that the random-force interaction and the kicker share: a direction that drifts by
/// a little jitter on every kick, given as an impulse and the same impulsive torque.
struct RandomKick {
    /// Adds a jitter of up to maxRandom per axis to the direction (it accumulates), then kicks;
    /// with release the body is handed to physics first.
    static void Kick(engine::Rigidbody& body, glm::vec3& direction, float maxRandom,
                     engine::Random& random, bool release = false);
};

}  // namespace game

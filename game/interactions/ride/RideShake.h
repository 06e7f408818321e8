#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}

namespace game {

/// The shake of a ride: it rocks about its own right axis in quick beats whose swing starts at
/// a fixed angle from Perlin noise and dies out over five seconds.
class RideShake {
public:
    /// Starts rocking a transform from its present rotation.
    void Start(engine::Transform& ride);
    /// Advances the shake by a frame; the ride rests in its first rotation once it died out.
    void Step(engine::Transform& ride, float deltaSeconds);
    /// The swing of the first beat in degrees.
    static float StartAngle();
    /// The swing at a time after the start, in degrees.
    static float AngleAt(float seconds);
    /// Whether the ride is rocking.
    bool running() const { return running_; }

private:
    glm::quat rest_{1, 0, 0, 0};
    float elapsed_ = 0;
    bool running_ = false;
};

}  // namespace game

#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

/// Shakes its object about its local right axis ten times, five seconds apart; each shake
/// starts at an amplitude from Perlin noise and fades out over its five seconds.
class RandomShake : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RandomShake";
    /// Shakes in all.
    static constexpr int Shakes = 10;
    /// Seconds each shake lasts (and between shakes).
    static constexpr float ShakeSeconds = 5;
    /// Seconds of one swing.
    static constexpr float SwingSeconds = 0.32f;

    /// Starts shaking.
    void Start() override;
    /// Swings the object by the current amplitude.
    void Update() override;
    /// The starting amplitude in degrees of a shake, from a noise sample in 0..1.
    static float Amplitude(float noise);
    /// No fields.
    static void Describe(engine::TypeBuilder&) {}

private:
    engine::Routine ShakeRepeatedly();

    glm::quat rest_{1, 0, 0, 0};
    float amplitude_ = 0;
    float swing_ = 0;
};

}  // namespace game

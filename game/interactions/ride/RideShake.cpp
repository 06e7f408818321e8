/*
 * Rocks a transform around a stored rest rotation: Start stores it, and Step turns from it until
 * the time is up, then puts it back exactly.
 */
#include "game/interactions/ride/RideShake.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/Ease.h"

#include <cmath>

namespace game {
namespace {

constexpr float kBeatSeconds = 0.32f;
constexpr float kDieOutSeconds = 5;

}  // namespace

float RideShake::StartAngle() {
    const float p = engine::PerlinNoise(9.5f, 0);
    // This comes to 150 times the squared noise value, never negative: 0.5 gives a swing of 25 and
    // an angle of 37.5 degrees.
    const float swing = 50 * p;
    return swing * swing * 0.3f * 0.2f;
}

float RideShake::AngleAt(float seconds) {
    // Halfway, at 2.5 seconds, the ease has reached 0.75, so a quarter of the swing is left.
    const float share = std::min(seconds / kDieOutSeconds, 1.0f);
    return StartAngle() * (1 - engine::Evaluate(engine::Ease::OutQuad, share));
}

void RideShake::Start(engine::Transform& ride) {
    // A restart in mid-shake keeps the first rest rotation; storing the tilted one would leave the
    // ride crooked.
    if (!running_) rest_ = ride.localRotation();
    elapsed_ = 0;
    running_ = true;
}

void RideShake::Step(engine::Transform& ride, float deltaSeconds) {
    if (!running_) return;
    elapsed_ += deltaSeconds;
    if (elapsed_ >= kDieOutSeconds) {
        running_ = false;
        ride.SetLocalRotation(rest_);
        return;
    }
    // The place within the current beat, from 0 to 1: 0.40 seconds is 0.08 into the second beat,
    // or 0.25.
    const float beat = std::fmod(elapsed_, kBeatSeconds) / kBeatSeconds;
    const float degrees = AngleAt(elapsed_) * engine::Evaluate(engine::Ease::Punch, beat);
    ride.SetLocalRotation(rest_ * glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)));
}

}  // namespace game

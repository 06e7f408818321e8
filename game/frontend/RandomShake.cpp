/*
 * Rocks an object around its starting rotation with a swing that dies away. ShakeRepeatedly tweens
 * amplitude_ down to 0 for each shake, and Update reads that field every frame to turn the object.
 */
#include "game/frontend/RandomShake.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace game {

// The noise counts squared: 0.5 gives 25 * 25 * 0.06 = 37.5 degrees, and 1 gives 150.
float RandomShake::Amplitude(float noise) {
    const float scaled = noise * 50.0f;
    return scaled * scaled * 0.3f * 0.2f;
}

void RandomShake::Start() {
    rest_ = transform().localRotation();
    StartRoutine(ShakeRepeatedly());
}

engine::Routine RandomShake::ShakeRepeatedly() {
    for (int i = 0; i < Shakes; ++i) {
        const float start = Amplitude(engine::PerlinNoise(9.5f, 0.0f));
        scene()
            .tweens()
            .Value(
                start, 0.0f, ShakeSeconds, [this](float value) { amplitude_ = value; },
                &gameObject())
            .SetEase(engine::Ease::OutQuad);
        co_await engine::WaitForSeconds(ShakeSeconds);
    }
}

void RandomShake::Update() {
    if (amplitude_ <= 0) return;
    swing_ = std::fmod(swing_ + time().deltaTime() / SwingSeconds, 1.0f);
    const float degrees = amplitude_ * engine::Evaluate(engine::Ease::Punch, swing_);
    // Starting from rest_ each time keeps the swings from adding up.
    transform().SetLocalRotation(rest_ * glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)));
}

}  // namespace game

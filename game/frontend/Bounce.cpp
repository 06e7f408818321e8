/*
 * Pulses an object with two chained scale tweens, started at Start, after a delay on enabling, or
 * by a direct call.
 */
#include "game/frontend/Bounce.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

namespace game {

void Bounce::Start() {
    if (BounceOnStart) DoBounce();
}

void Bounce::OnEnable() {
    if (BounceOnEnabled) Invoke("DoBounce", Delay);
}

void Bounce::DoBounce() {
    engine::TweenManager& tweens = scene().tweens();
    engine::Transform& target = transform();
    const float seconds = Time;
    // The callback runs after this method has returned, so it holds its own copy of the duration.
    tweens.Scale(target, glm::vec3(Scale), seconds).OnComplete([&tweens, &target, seconds] {
        tweens.Scale(target, glm::vec3(1), seconds);
    });
}

}  // namespace game

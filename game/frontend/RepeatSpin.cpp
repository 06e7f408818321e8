#include "game/frontend/RepeatSpin.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace game {
namespace {

// A spin time of zero from the data would start a new tween every frame.
constexpr float kShortestSpin = 0.05f;

}  // namespace

void RepeatSpin::Start() {
    StartRoutine(Spin());
}

engine::Routine RepeatSpin::Spin() {
    const float seconds = std::max(SpinTime, kShortestSpin);
    for (;;) {
        scene().tweens().RotateBy(transform(), {0, 0, 720}, seconds);
        co_await engine::WaitForSeconds(seconds);
    }
}

}  // namespace game

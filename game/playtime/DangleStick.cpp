/*
 * Pulls the rope toward the floor point under a finger at a limited speed. Touches that are
 * neither new nor moving are skipped, so a finger held still stops pulling.
 */
#include "game/playtime/DangleStick.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/playtime/TouchRay.h"

#include <algorithm>

namespace game {

void DangleStick::Update() {
    engine::GameObject* rope = DangleRope.Get();
    if (!rope) return;
    for (const engine::Touch& touch : context().input.touches()) {
        if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Moved)
            continue;
        const auto hit = TouchRay(scene(), touch.position, LayerMask);
        if (!hit) continue;
        // The depth is clamped from below: with ZLimit -3, a hit at -5 gives -3 and a hit at 1
        // stays 1.
        const glm::vec3 target(hit->point.x, hit->point.y + VerticalOffset, std::max(hit->point.z, ZLimit));
        const glm::vec3 from = rope->transform().position();
        const glm::vec3 step = target - from;
        const float reach = MoveSpeed * context().time.deltaTime();
        const float length = glm::length(step);
        // At speed 4 and a 0.02 s frame the reach is 0.08. Landing on the target within reach
        // prevents overshoot and a division by a zero length.
        rope->transform().SetPosition(length <= reach ? target : from + step / length * reach);
    }
}

void DangleStick::Describe(engine::TypeBuilder& b) {
    b.Field("DangleRope", &DangleStick::DangleRope)
        .Field("VerticalOffset", &DangleStick::VerticalOffset)
        .Field("ZLimit", &DangleStick::ZLimit)
        .Field("MoveSpeed", &DangleStick::MoveSpeed)
        .Field("LayerMask", &DangleStick::LayerMask);
}

}  // namespace game

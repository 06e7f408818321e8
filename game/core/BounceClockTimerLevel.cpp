/*
 * Moves an icon down and back up in an endless routine that lives from OnEnable to OnDisable.
 * Awake must store the rest height first, since each activation works out both ends of the move
 * from it.
 */
#include "game/core/BounceClockTimerLevel.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TweenManager.h"

namespace game {

void BounceClockTimerLevel::Describe(engine::TypeBuilder& b) {
    b.Field("BounceTime", &BounceClockTimerLevel::BounceTime)
        .Field("BounceEaseType", &BounceClockTimerLevel::BounceEaseType)
        .Field("BounceAmt", &BounceClockTimerLevel::BounceAmt)
        .Field("DoRotate", &BounceClockTimerLevel::DoRotate);
}

void BounceClockTimerLevel::Awake() {
    initialY = transform().localPosition().y;
}

void BounceClockTimerLevel::OnEnable() {
    glm::vec3 position = transform().localPosition();
    // Disabling can stop the icon in mid-dip, so the height is put back before the routine starts.
    position.y = initialY;
    transform().SetLocalPosition(position);
    // A rest height of 1 with BounceAmt 0.1 dips to 0.9.
    startY = initialY - BounceAmt;
    endY = initialY;
    routine_ = StartRoutine(BounceRoutine());
}

void BounceClockTimerLevel::OnDisable() {
    StopRoutine(routine_);
    scene().tweens().KillAll(gameObject());
}

engine::Routine BounceClockTimerLevel::BounceRoutine() {
    const float half = BounceTime / 2;
    while (true) {
        // 720 degrees is two full turns, spread over one whole dip and rise.
        if (DoRotate) scene().tweens().RotateBy(transform(), {0, 720, 0}, BounceTime);
        MoveTo(startY, half);
        co_await engine::WaitForSeconds(half);
        MoveTo(endY, half);
        co_await engine::WaitForSeconds(half);
    }
}

void BounceClockTimerLevel::MoveTo(float height, float seconds) {
    glm::vec3 target = transform().localPosition();
    target.y = height;
    scene().tweens().MoveLocal(transform(), target, seconds).SetEase(BounceEaseType);
}

}  // namespace game

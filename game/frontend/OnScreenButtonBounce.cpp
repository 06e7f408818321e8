/*
 * Moves the button with an endless chain of tweens: each finished Step starts the next with the
 * opposite sign, from the height noted in Awake.
 */
#include "game/frontend/OnScreenButtonBounce.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"

namespace game {

void OnScreenButtonBounce::Awake() {
    if (auto* rect = gameObject().GetComponent<engine::UiRect>()) restY_ = rect->Position.y;
}

void OnScreenButtonBounce::OnEnable() {
    Step(1);
}

void OnScreenButtonBounce::OnDisable() {
    // Killing the tween breaks the chain, which has no end of its own.
    tween_.Kill();
}

void OnScreenButtonBounce::Step(float direction) {
    // The callback keeps a handle and resolves it for each value, so a rect that has gone is
    // skipped.
    engine::Handle<engine::UiRect> rect = gameObject().GetComponent<engine::UiRect>();
    if (!rect.Get()) return;
    tween_ = scene()
                 .tweens()
                 .Value(
                     restY_, restY_ + direction * BounceAmt, BounceTime,
                     [rect](float y) {
                         if (engine::UiRect* live = rect.Get()) live->Position.y = y;
                     },
                     &gameObject())
                 .SetEase(TweenType)
                 .OnComplete([this, direction] { Step(-direction); });
}

}  // namespace game

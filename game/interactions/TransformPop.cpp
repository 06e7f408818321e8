/*
 * Remembers the object's scale before shrinking it, then tweens back to that scale after the
 * delay; Pop therefore relies on Start having run.
 */
#include "game/interactions/TransformPop.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

namespace game {

void TransformPop::Start() {
    endSize_ = transform().localScale();
    transform().SetLocalScale(InitialSize);
    Invoke("Pop", Delay);
}

void TransformPop::Pop() {
    scene().tweens().Scale(transform(), endSize_, Time).SetEase(TweenType);
}

}  // namespace game

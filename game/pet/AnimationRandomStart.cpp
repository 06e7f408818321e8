/*
 * Draws one trigger name at start and keeps it in picked_, so a delayed SetPickedTrigger still
 * sets that same draw.
 */
#include "game/pet/AnimationRandomStart.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace game {

void AnimationRandomStart::Start() {
    if (AnimTriggerNames.empty()) return;
    auto& random = context().random;
    // The int Range must leave out its upper bound, since an index equal to the size would run
    // past the vector.
    picked_ = AnimTriggerNames[static_cast<size_t>(
        random.Range(0, static_cast<int>(AnimTriggerNames.size())))];
    if (RandomStartDelay)
        Invoke("SetPickedTrigger", random.Range(0.0f, std::max(MaxRandomStartDelay, 0.0f)));
    else
        SetPickedTrigger();
}

void AnimationRandomStart::SetPickedTrigger() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger(picked_);
}

}  // namespace game

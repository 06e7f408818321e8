/*
 * A disturbance halts the movement at once and queues the stand-up animation for kStandUpSeconds
 * later.
 */
#include "game/people/SkateGirlBehavior.h"

#include "engine/motion/SplineAnimator.h"

namespace game {

void SkateGirlBehavior::HandleInteraction() {
    BeginDisturbance("SkateGirlBehavior HandleInteraction");
    // Disabling the spline animator leaves her where she is on the path; without one she still
    // stands up.
    if (auto* skating = gameObject().GetComponent<engine::SplineAnimator>())
        skating->SetEnabled(false);
    Invoke("StandUp", kStandUpSeconds);
}

void SkateGirlBehavior::StandUp() {
    SetTrigger("trigger_stand");
}

void SkateGirlBehavior::Describe(engine::TypeBuilder& b) {
    PeopleBehavior::Describe(b);
    b.Operation("StandUp", &SkateGirlBehavior::StandUp);
}

}  // namespace game

/*
 * Enables one animator and starts the follow-on in the same call.
 */
#include "game/interactions/EnableAnimatorInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace game {

void EnableAnimatorInteraction::HandleInteraction() {
    engine::Log::Info("EnableAnimatorInteraction");
    // A handle with no animator behind it skips only the switch; the hand-over still happens, so a
    // chain does not stall here.
    if (engine::Animator* animator = AnimatorToEnable.Get()) animator->SetEnabled(true);
    HandleFollowOnInteraction();
}

void EnableAnimatorInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("AnimatorToEnable", &EnableAnimatorInteraction::AnimatorToEnable,
            engine::FieldFlags::Required);
}

}  // namespace game

/*
 * Fires the animator trigger, the sound and an optional camera visit in one call, then hands over
 * without waiting for any of them. Only the camera's return is delayed, through EndCam.
 */
#include "game/interactions/AnimationInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void AnimationInteraction::HandleInteraction() {
    engine::Log::Info("AnimationInteraction HandleInteraction");
    if (engine::GameObject* target = AnimationTarget.Get())
        if (auto* animator = target->GetComponentInChildren<engine::Animator>(true))
            animator->SetTrigger(TriggerName);
    StartAudio();
    // The camera moves only when its return is also scheduled, so a zero or negative TimeCam
    // cannot leave it at the point.
    if (engine::GameObject* point = AutoCamPoint.Get(); point && TimeCam > 0) {
        InteractionSteps::FocusCamera(scene(), point->transform());
        // EndCam is called by name, the one registered in Describe, so the two strings must change
        // together. With TimeCam 3 the follow-on starts now and the camera returns three seconds
        // later.
        Invoke("EndCam", TimeCam);
    }
    HandleFollowOnInteraction();
}

void AnimationInteraction::EndCam() {
    if (AutoCamPoint) InteractionSteps::ReturnCamera(scene());
}

void AnimationInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("AnimationTarget", &AnimationInteraction::AnimationTarget, engine::FieldFlags::Required)
        .Field("TriggerName", &AnimationInteraction::TriggerName)
        .Field("AutoCamPoint", &AnimationInteraction::AutoCamPoint)
        .Field("TimeCam", &AnimationInteraction::TimeCam)
        .Operation("EndCam", &AnimationInteraction::EndCam);
}

}  // namespace game

/*
 * Carries the pet on a seat for a set time and leaves the kind of movement to the derived ride.
 * HandleInteraction mounts the pet, starts the movement and sets a timer; LateUpdate keeps the pet
 * on its seat; ReturnToStart ends it all and hands over. Both the timer and destruction set the
 * pet down through SetDownIdle, so Returned answers Mounted on either way out.
 */
#include "game/interactions/ride/SeatRide.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/SceneContext.h"
#include "game/interactions/InteractionSteps.h"
#include "game/pet/JoystickEventAnimator.h"

namespace game {

void SeatRide::Start() {
    carried_.Find(scene());
    if (StartWithAnimtedSpline) SetPathMoving(true);
}

void SeatRide::HandleInteraction() {
    carried_.Find(scene());
    engine::GameObject* pet = carried_.pet();
    engine::GameObject* seat = RideOnPoint.Get();
    if (!pet || !seat) return;
    // Must be read before Mount. A repeat during the ride seats the pet again and renews the time,
    // but does not run Mounted twice.
    const bool firstMount = !carried_.carrying();
    carried_.Mount(seat->transform());
    if (firstMount) Mounted(*pet);
    if (engine::GameObject* point = AutoCamPoint.Get())
        InteractionSteps::FocusCamera(scene(), point->transform());
    if (AnimateSpline) SetPathMoving(true);
    // Without this the earlier timer would cut a renewed ride short: with 15 seconds, a repeat at
    // second 10 should end at 25, not 15.
    CancelInvoke("ReturnToStart");
    Invoke("ReturnToStart", InteractTime);
    if (!AnimationTrigger.empty())
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
            animator->SetEnabled(true);
            animator->SetTrigger(AnimationTrigger);
        }
    if (RandomShake) shake_.Start(transform());
}

void SeatRide::LateUpdate() {
    // The shake comes first, so the pet follows the seat as tilted in this frame, not in the last.
    shake_.Step(transform(), time().deltaTime());
    carried_.Follow();
}

void SeatRide::OnDestroy() {
    // Only the pet is looked after here: no follow-on interaction runs when the ride is destroyed.
    if (carried_.carrying()) SetDownIdle();
}

void SeatRide::ReturnToStart() {
    if (!carried_.carrying()) return;
    // Done before the hand-over, so a camera view set by the follow-on interaction stays.
    if (AutoCamPoint.Get()) InteractionSteps::ReturnCamera(scene());
    SetDownIdle();
    if (StopSplineOnFinish) SetPathMoving(false);
    if (!AnimationTrigger.empty())
        if (auto* animator = gameObject().GetComponent<engine::Animator>())
            animator->SetEnabled(false);
    HandleFollowOnInteraction();
}

void SeatRide::SetDownIdle() {
    engine::GameObject* pet = carried_.pet();
    carried_.SetDownAtStart();
    if (!pet) return;
    if (auto* controller = pet->GetComponent<JoystickEventAnimator>()) controller->AnimIdle();
    // Runs after the set-down, so what a derived ride restores, such as the pet's scale, is the
    // last word.
    Returned(*pet);
}

void SeatRide::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("RideOnPoint", &SeatRide::RideOnPoint)
        .Field("AutoCamPoint", &SeatRide::AutoCamPoint)
        .Field("AnimateSpline", &SeatRide::AnimateSpline)
        .Field("StartWithAnimtedSpline", &SeatRide::StartWithAnimtedSpline)
        .Field("RandomShake", &SeatRide::RandomShake)
        .Field("InteractTime", &SeatRide::InteractTime)
        .Field("AnimationTrigger", &SeatRide::AnimationTrigger)
        .Field("StopSplineOnFinish", &SeatRide::StopSplineOnFinish)
        .Operation("ReturnToStart", &SeatRide::ReturnToStart);
}

}  // namespace game

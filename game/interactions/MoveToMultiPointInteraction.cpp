/*
 * Runs the tour as a routine: PointMove starts each leg and returns its seconds, which set the
 * wait before the next one. Marker contacts are handled apart from the routine, in OnTriggerEnter.
 */
#include "game/interactions/MoveToMultiPointInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/PointMove.h"

namespace game {

void MoveToMultiPointInteraction::HandleInteraction() {
    engine::Log::Info("MoveToPointInteraction HandleInteraction");
    StartRoutine(Tour());
}

engine::Routine MoveToMultiPointInteraction::Tour() {
    // An empty list ends here without animation or hand-over, whereas a list of only empty handles
    // still reaches both.
    if (MoveToPoints.empty()) co_return;
    InteractionSteps::SetTriggerInChildren(gameObject(), AnimTrigger);
    // The loop's iterators live across the waits, so MoveToPoints must not be resized during a
    // tour.
    for (const auto& handle : MoveToPoints) {
        engine::GameObject* point = handle.Get();
        if (!point) continue;
        co_await engine::WaitForSeconds(
            PointMove::StartLeg(transform(), point->transform(), Speed, UseMovePointHeight, true));
    }
    if (!AnimOnArrival.empty()) {
        engine::Log::Info("play idle " + AnimOnArrival);
        // Departure also searches the children, but this looks only at the object itself, so a
        // child's animator never gets the arrival trigger.
        if (auto* animator = gameObject().GetComponent<engine::Animator>())
            animator->SetTrigger(AnimOnArrival);
    }
    HandleFollowOnInteraction();
}

void MoveToMultiPointInteraction::OnTriggerEnter(engine::Collider& other) {
    PointMove::OnMarker(gameObject(), other, DestroyOnArrival);
}

void MoveToMultiPointInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("MoveToPoints", &MoveToMultiPointInteraction::MoveToPoints)
        .Field("Speed", &MoveToMultiPointInteraction::Speed)
        .Field("DestroyOnArrival", &MoveToMultiPointInteraction::DestroyOnArrival)
        .Field("AnimTrigger", &MoveToMultiPointInteraction::AnimTrigger)
        .Field("AnimOnArrival", &MoveToMultiPointInteraction::AnimOnArrival)
        .Field("UseMovePointHeight", &MoveToMultiPointInteraction::UseMovePointHeight);
}

}  // namespace game

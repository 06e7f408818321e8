/*
 * Draws one destination, starts the leg through PointMove and schedules Arrived, which ends the
 * run and hands over. Marker contacts go straight to PointMove and do not pass through Arrived.
 */
#include "game/interactions/MoveToPointInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "engine/motion/SplineAnimator.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/PointMove.h"

namespace game {

void MoveToPointInteraction::HandleInteraction() {
    engine::Log::Info("MoveToPointInteraction HandleInteraction");
    if (MoveToPoints.empty()) return;
    engine::Log::Info("Start Move");
    // The list must not be empty here. The upper bound is the size itself, so the indexing relies
    // on Range excluding it: three points give 0, 1 or 2.
    const int pick = context().random.Range(0, static_cast<int>(MoveToPoints.size()));
    engine::GameObject* point = MoveToPoints[static_cast<size_t>(pick)].Get();
    // An empty handle ends the run without a redraw, sound or hand-over.
    if (!point) return;
    // Arrived waits for the seconds returned here, not for Speed, which is only an input to the
    // leg.
    const float duration = PointMove::StartLeg(transform(), point->transform(), Speed,
                                               UseMovePointHeight, LookToMovePoint);
    InteractionSteps::SetTriggerInChildren(gameObject(), AnimTrigger);
    // Nothing in this class enables the spline animator again, so it stays off after arrival.
    if (StopSplineAnimation)
        if (auto* spline = gameObject().GetComponent<engine::SplineAnimator>())
            spline->SetEnabled(false);
    StartAudio();
    Invoke("Arrived", duration);
}

void MoveToPointInteraction::Arrived() {
    InteractionSteps::SetTriggerInChildren(gameObject(), AnimOnArrival);
    // Destruction takes effect at the end of the frame, so the audio and hand-over steps below
    // still run on a live object.
    if (DestroyOnArrival) InteractionSteps::DestroyObject(gameObject());
    EndAudio();
    HandleFollowOnInteraction();
    if (!DeactivateOnArrival) return;
    engine::Log::Info("DeactivateOnArrival");
    // Comes last, after the hand-over, and removes only this component, not the object.
    InteractionSteps::RemoveSelf(*this);
}

void MoveToPointInteraction::OnTriggerEnter(engine::Collider& other) {
    PointMove::OnMarker(gameObject(), other, DestroyOnArrival);
}

void MoveToPointInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("MoveToPoints", &MoveToPointInteraction::MoveToPoints)
        .Field("Speed", &MoveToPointInteraction::Speed)
        .Field("DestroyOnArrival", &MoveToPointInteraction::DestroyOnArrival)
        .Field("DeactivateOnArrival", &MoveToPointInteraction::DeactivateOnArrival)
        .Field("AnimTrigger", &MoveToPointInteraction::AnimTrigger)
        .Field("AnimOnArrival", &MoveToPointInteraction::AnimOnArrival)
        .Field("UseMovePointHeight", &MoveToPointInteraction::UseMovePointHeight)
        .Field("StopSplineAnimation", &MoveToPointInteraction::StopSplineAnimation)
        .Field("LookToMovePoint", &MoveToPointInteraction::LookToMovePoint)
        .Operation("Arrived", &MoveToPointInteraction::Arrived);
}

}  // namespace game

/*
 * Sends the pet to a randomly drawn point with a tween and finishes through a timed call to
 * Arrived. Start must have found the pet, since the handle it stores serves both halves. If there
 * are no points, or the drawn point or the pet is missing, the climb does not begin and no
 * follow-on is started.
 */
#include "game/interactions/ride/ClimbObjectInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "engine/motion/SplineAnimator.h"
#include "engine/tween/TweenManager.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/PointMove.h"

namespace game {

void ClimbObjectInteraction::Start() {
    character_ = scene().Find(InteractionSteps::kPetRoot);
}

void ClimbObjectInteraction::HandleInteraction() {
    engine::Log::Info("MoveToPointInteraction HandleInteraction");
    if (MoveToPoints.empty()) return;
    const int pick = context().random.Range(0, static_cast<int>(MoveToPoints.size()));
    engine::GameObject* point = MoveToPoints[static_cast<size_t>(pick)].Get();
    engine::GameObject* pet = character_.Get();
    if (!point || !pet) return;
    // A point above or below also pitches the pet; Arrived levels it again.
    pet->transform().LookAt(point->transform().position());
    // One drawn duration serves both the tween and the delayed Arrived. Drawing twice could end
    // the climb before the pet gets there, or leave it waiting. A Speed of 10 gives 10 to 15
    // seconds, so a larger value means a slower climb.
    const float duration = PointMove::Duration(context().random, Speed);
    scene().tweens().Move(pet->transform(), point->transform().position(), duration);
    InteractionSteps::SetTriggerInChildren(*pet, AnimTrigger);
    if (StopSplineAnimation)
        if (auto* spline = gameObject().GetComponent<engine::SplineAnimator>())
            spline->SetEnabled(false);
    Invoke("Arrived", duration);
}

void ClimbObjectInteraction::Arrived() {
    // If the pet is gone by now, only its trigger and pose are skipped; the follow-on still
    // starts.
    if (engine::GameObject* pet = character_.Get()) {
        InteractionSteps::SetTriggerInChildren(*pet, AnimOnArrival);
        // Pitch and roll are dropped in both cases. Angles of (-40, 90, 0) become (0, 90, 0) when
        // the heading is kept, and (0, 0, 0) otherwise.
        const float yaw = FaceArrivalPoint ? pet->transform().eulerAngles().y : 0;
        pet->transform().SetEulerAngles(glm::vec3(0, yaw, 0));
    }
    HandleFollowOnInteraction();
    // Done after the hand-over, which still needs this object's follow-on handle.
    if (DestroyAfter) InteractionSteps::RemoveSelf(*this);
}

void ClimbObjectInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("MoveToPoints", &ClimbObjectInteraction::MoveToPoints)
        .Field("Speed", &ClimbObjectInteraction::Speed)
        .Field("AnimTrigger", &ClimbObjectInteraction::AnimTrigger)
        .Field("AnimOnArrival", &ClimbObjectInteraction::AnimOnArrival)
        .Field("StopSplineAnimation", &ClimbObjectInteraction::StopSplineAnimation)
        .Field("DestroyAfter", &ClimbObjectInteraction::DestroyAfter)
        .Field("FaceArrivalPoint", &ClimbObjectInteraction::FaceArrivalPoint)
        .Operation("Arrived", &ClimbObjectInteraction::Arrived);
}

}  // namespace game

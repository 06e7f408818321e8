/*
 * A disturbance settles on one destination and hands the walk to PointMove, which also handles the
 * markers met on the way.
 */
#include "game/people/MoveToPointBehavior.h"

#include "engine/core/SceneContext.h"
#include "engine/math/Random.h"
#include "game/interactions/PointMove.h"

namespace game {

void MoveToPointBehavior::HandleInteraction() {
    BeginDisturbance("MoveToPointBehavior HandleInteraction");
    if (!MoveToPoints.empty()) {
        // The upper bound is exclusive: three points give a pick of 0, 1 or 2. The check above
        // keeps an empty list from being indexed and leaves MoveToPoint as it was set.
        const int pick = context().random.Range(0, static_cast<int>(MoveToPoints.size()));
        MoveToPoint = MoveToPoints[static_cast<size_t>(pick)];
    }
    // An unset destination means no walk, though the disturbance has already been counted.
    if (engine::GameObject* point = MoveToPoint.Get())
        PointMove::StartLeg(transform(), point->transform(), Speed, false, true);
}

void MoveToPointBehavior::OnTriggerEnter(engine::Collider& other) {
    PointMove::OnMarker(gameObject(), other, DestroyOnArrival);
}

void MoveToPointBehavior::Describe(engine::TypeBuilder& b) {
    PeopleBehavior::Describe(b);
    b.Field("MoveToPoint", &MoveToPointBehavior::MoveToPoint)
        .Field("MoveToPoints", &MoveToPointBehavior::MoveToPoints)
        .Field("Speed", &MoveToPointBehavior::Speed)
        .Field("DestroyOnArrival", &MoveToPointBehavior::DestroyOnArrival);
}

}  // namespace game

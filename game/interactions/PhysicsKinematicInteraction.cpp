/*
 * Clears the kinematic flag on the single body and on the listed ones, then starts the camera
 * visit and hands over.
 */
#include "game/interactions/PhysicsKinematicInteraction.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void PhysicsKinematicInteraction::HandleInteraction() {
    engine::Log::Info("PhysicsKinematicInteraction HandleInteraction");
    // Only the flag changes: no impulse is given and UseGravity keeps its value. Empty handles are
    // skipped.
    if (engine::Rigidbody* body = RigidbodyToSet.Get()) body->IsKinematic = false;
    for (const auto& handle : RigidBodiesToSet)
        if (engine::Rigidbody* body = handle.Get()) body->IsKinematic = false;
    // The hand-over below does not wait for ReturnCamTime, so the follow-on can run while the
    // camera is still away.
    VisitCameraPoint(AutoCamPoint, "ReturnCam", ReturnCamTime);
    HandleFollowOnInteraction();
}

void PhysicsKinematicInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("RigidbodyToSet", &PhysicsKinematicInteraction::RigidbodyToSet)
        .Field("RigidBodiesToSet", &PhysicsKinematicInteraction::RigidBodiesToSet)
        .Field("AutoCamPoint", &PhysicsKinematicInteraction::AutoCamPoint)
        .Field("ReturnCamTime", &PhysicsKinematicInteraction::ReturnCamTime)
        .Operation("ReturnCam", &PhysicsKinematicInteraction::ReturnCam);
}

}  // namespace game

/*
 * Focuses the camera on a point, then returns it and hands over in a delayed call.
 */
#include "game/interactions/MoveCameraInteraction.h"

#include "engine/core/Log.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void MoveCameraInteraction::HandleInteraction() {
    engine::Log::Info("MoveCameraInteraction HandleInteraction");
    if (engine::GameObject* point = AutoCamPoint.Get())
        InteractionSteps::FocusCamera(scene(), point->transform());
    // Scheduled even without a point, so the hand-over still comes after ResetTime.
    Invoke("SetCameraBack", ResetTime);
}

void MoveCameraInteraction::SetCameraBack() {
    ReturnCameraFrom(AutoCamPoint);
    HandleFollowOnInteraction();
}

}  // namespace game

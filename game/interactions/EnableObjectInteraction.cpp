/*
 * Switches an object's visibility on one timer while a second, independent timer brings the camera
 * back. HandleInteraction starts both; ToggleEnable and ReturnCam then finish the work in
 * whichever order they fall due. WaitsForCamera decides which of them hands over, and
 * removeAfterCamera_ passes a pending removal from the first to the second.
 */
#include "game/interactions/EnableObjectInteraction.h"

#include "engine/core/Log.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void EnableObjectInteraction::Start() {
    // The starting state comes from DisableOnStart alone; Enable matters only once the timer
    // fires.
    if (engine::GameObject* object = Object.Get()) object->SetActive(!DisableOnStart);
}

void EnableObjectInteraction::HandleInteraction() {
    engine::Log::Info("EnableObjectInteraction HandleInteraction");
    Invoke("ToggleEnable", Timer);
    if (engine::GameObject* point = AutoCamPoint.Get()) {
        InteractionSteps::FocusCamera(scene(), point->transform());
        // Both delays count from this call: with Timer 3 and ReturnCamTime 2 the camera goes back
        // a second before the switch, and a hand-over that waits for the camera then also precedes
        // the switch.
        Invoke("ReturnCam", ReturnCamTime);
    }
}

// The hand-over waits for the camera only when there is a camera trip to wait for; without a
// camera point it would otherwise never come.
bool EnableObjectInteraction::WaitsForCamera() const {
    return FollowOnInteractionAfterCamReturned && AutoCamPoint;
}

void EnableObjectInteraction::ToggleEnable() {
    if (engine::GameObject* object = Object.Get()) object->SetActive(Enable);
    StartAudio();
    if (!WaitsForCamera()) HandleFollowOnInteraction();
    if (!RemoveOnComplete) return;
    InteractionSteps::Untag(gameObject());
    // Removed only once the camera is back, so it never stays on the camera point.
    if (IsInvoking("ReturnCam"))
        removeAfterCamera_ = true;
    else
        InteractionSteps::RemoveSelf(*this);
}

void EnableObjectInteraction::ReturnCam() {
    if (AutoCamPoint) InteractionSteps::ReturnCamera(scene());
    if (WaitsForCamera()) HandleFollowOnInteraction();
    // Set only if ToggleEnable ran while this call was still pending; otherwise ToggleEnable
    // removes the component itself.
    if (removeAfterCamera_) InteractionSteps::RemoveSelf(*this);
}

void EnableObjectInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("Object", &EnableObjectInteraction::Object, engine::FieldFlags::Required)
        .Field("Enable", &EnableObjectInteraction::Enable)
        .Field("DisableOnStart", &EnableObjectInteraction::DisableOnStart)
        .Field("Timer", &EnableObjectInteraction::Timer)
        .Field("RemoveOnComplete", &EnableObjectInteraction::RemoveOnComplete)
        .Field("AutoCamPoint", &EnableObjectInteraction::AutoCamPoint)
        .Field("ReturnCamTime", &EnableObjectInteraction::ReturnCamTime)
        .Field("FollowOnInteractionAfterCamReturned",
               &EnableObjectInteraction::FollowOnInteractionAfterCamReturned)
        .Operation("ToggleEnable", &EnableObjectInteraction::ToggleEnable)
        .Operation("ReturnCam", &EnableObjectInteraction::ReturnCam);
}

}  // namespace game

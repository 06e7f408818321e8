/*
 * Throws a list of objects upward when the interaction runs and can show the scene from a camera
 * point for a while. The return of the camera and the destruction of the thrown objects are
 * separate operations, reached by name.
 */
#include "game/interactions/PopupItemInteraction.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void PopupItemInteraction::HandleInteraction() {
    engine::Log::Info("PopupItemInteraction HandleInteraction");
    StartAudio();
    // With TimeCam at 0 the camera point is not visited at all, even when one is set. The string
    // must match the operation name in Describe.
    if (TimeCam > 0) VisitCameraPoint(AutoCamPoint, "EndCam", TimeCam);
    // The impulse follows each object's own up axis, so an object lying on its side is thrown
    // sideways. Empty handles and objects without a rigid body are skipped.
    for (const auto& handle : ObjectsToPopup)
        if (engine::GameObject* object = handle.Get())
            if (auto* body = object->GetComponent<engine::Rigidbody>())
                InteractionSteps::Push(*body, object->transform().up() * Force);
    InteractionSteps::Untag(gameObject());
}

void PopupItemInteraction::DestoryObjects() {
    for (const auto& handle : ObjectsToPopup)
        if (engine::GameObject* object = handle.Get()) InteractionSteps::DestroyObject(*object);
}

void PopupItemInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("ObjectsToPopup", &PopupItemInteraction::ObjectsToPopup)
        .Field("Force", &PopupItemInteraction::Force)
        .Field("AutoCamPoint", &PopupItemInteraction::AutoCamPoint)
        .Field("TimeCam", &PopupItemInteraction::TimeCam)
        .Operation("EndCam", &PopupItemInteraction::EndCam)
        .Operation("DestoryObjects", &PopupItemInteraction::DestoryObjects);
}

}  // namespace game

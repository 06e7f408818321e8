/*
 * Hangs one item and then a list of items under a new parent, with the same options for each.
 * HandleInteraction passes every item it can resolve to Move, starts the follow-on and only then
 * sends the camera to its point, with ReturnCam named as the step that brings it back.
 */
#include "game/interactions/ReParentInteraction.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

void ReParentInteraction::HandleInteraction() {
    engine::Log::Info("ReParentInteraction HandleInteraction");
    if (engine::GameObject* item = Item.Get()) Move(*item);
    for (const auto& handle : Items)
        if (engine::GameObject* item = handle.Get()) Move(*item);
    HandleFollowOnInteraction();
    VisitCameraPoint(AutoCamPoint, "ReturnCam", ReturnCamTime);
}

void ReParentInteraction::Move(engine::GameObject& item) {
    engine::Transform& t = item.transform();
    // The parent is set first because the local position and rotation below are relative to it.
    // Zeroing them before the change would place the item against its old parent.
    t.SetParent(NewParent.Get(), true);
    if (ZeroPosition) t.SetLocalPosition(glm::vec3(0));
    // The glm constructor takes w first, so (1, 0, 0, 0) is the identity, which means no rotation
    // relative to the parent.
    if (ZeroRotation) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (RemoveKinematic)
        if (auto* body = item.GetComponent<engine::Rigidbody>()) body->IsKinematic = false;
}

void ReParentInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("Item", &ReParentInteraction::Item)
        .Field("Items", &ReParentInteraction::Items)
        .Field("NewParent", &ReParentInteraction::NewParent)
        .Field("ZeroPosition", &ReParentInteraction::ZeroPosition)
        .Field("ZeroRotation", &ReParentInteraction::ZeroRotation)
        .Field("AutoCamPoint", &ReParentInteraction::AutoCamPoint)
        .Field("ReturnCamTime", &ReParentInteraction::ReturnCamTime)
        .Field("RemoveKinematic", &ReParentInteraction::RemoveKinematic)
        .Operation("ReturnCam", &ReParentInteraction::ReturnCam);
}

}  // namespace game

/*
 * Releases held items through the Drop routine, one per run or all in a staggered sequence.
 * HandleInteraction picks the mode, and both modes then share the sound, the optional retirement
 * and the camera trip. Delete and ReturnCam run later, called by name from timers.
 */
#include "game/interactions/DropItemInteraction.h"

#include "engine/core/Log.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void DropItemInteraction::HandleInteraction() {
    engine::Log::Info("DropItemInteraction HandleInteraction");
    if (DropAll) {
        // Each item gets its own routine and wait: with a pause of 0.5, three items fall at 0, 0.5
        // and 1 second.
        for (size_t i = 0; i < Items.size(); ++i)
            StartRoutine(Drop(Items[i], PauseBetweenDrops * static_cast<float>(i)));
    } else {
        // A preset Item goes first, then the front of Items; once both are empty, nothing drops
        // and no hand-over happens.
        if (!Item && !Items.empty()) {
            Item = Items.front();
            Items.erase(Items.begin());
        }
        if (Item) {
            StartRoutine(Drop(Item, 0));
            // Drop took its handle by value, so clearing this one leaves the routine unaffected
            // and lets the next run refill it.
            Item.Reset();
            HandleFollowOnInteraction();
        }
    }
    StartAudio();
    if (DeleteOnComplete) Invoke("Delete", 5);
    VisitCameraPoint(AutoCamPoint, "ReturnCam", ReturnCamTime);
}

engine::Routine DropItemInteraction::Drop(engine::Handle<engine::GameObject> item, float wait) {
    if (wait > 0) co_await engine::WaitForSeconds(wait);
    if (engine::GameObject* object = item.Get()) InteractionSteps::Release(*object);
}

void DropItemInteraction::Delete() {
    InteractionSteps::Untag(gameObject());
    InteractionSteps::RemoveSelf(*this);
}

void DropItemInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("Item", &DropItemInteraction::Item)
        .Field("Items", &DropItemInteraction::Items)
        .Field("DeleteOnComplete", &DropItemInteraction::DeleteOnComplete)
        .Field("DropAll", &DropItemInteraction::DropAll)
        .Field("AutoCamPoint", &DropItemInteraction::AutoCamPoint)
        .Field("ReturnCamTime", &DropItemInteraction::ReturnCamTime)
        .Field("PauseBetweenDrops", &DropItemInteraction::PauseBetweenDrops)
        .Operation("Delete", &DropItemInteraction::Delete)
        .Operation("ReturnCam", &DropItemInteraction::ReturnCam);
}

}  // namespace game

/*
 * Plays the receiving side of handing over an item: it shows a message, triggers an animation and
 * schedules two independent steps, the drop and the hiding of the message. Both are scheduled by
 * the names declared in Describe. The follow-on is started from the drop step, so its timing
 * depends on DropItemDelay.
 */
#include "game/interactions/RecieveItemInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/interactions/SpeechBubble.h"

namespace game {

void RecieveItemInteraction::HandleInteraction() {
    engine::Log::Info("GiveItemInteraction HandleInteraction");
    // An empty message leaves the label as it is, because Show returns before touching it.
    SpeechBubble::Show(SpeedBubbleLabel.Get(), MessageText);
    if (!GiverStartAnimTrigger.empty())
        if (auto* animator = gameObject().GetComponent<engine::Animator>())
            animator->SetTrigger(GiverStartAnimTrigger);
    if (DropItem) Invoke("HandleDropItem", DropItemDelay);
    // The five seconds run from here, whatever the drop delay is. If another interaction writes to
    // the same label after 3 seconds, its message is hidden 2 seconds later.
    Invoke("HideBubble", 5);
}

void RecieveItemInteraction::HandleDropItem() {
    // A hidden item has not been handed to the pet yet: it stays with its holder, so that it
    // shows in the right place when it is given later.
    engine::GameObject* item = Item.Get();
    // Only the item's own active flag is tested; a missing item is skipped in the same way as a
    // hidden one.
    if (item && item->activeSelf()) {
        if (auto* body = item->GetComponent<engine::Rigidbody>()) body->IsKinematic = false;
        item->transform().SetParent(nullptr, true);
    }
    // This stands outside the test on purpose of order: the follow-on runs whether or not anything
    // was dropped.
    HandleFollowOnInteraction();
}

void RecieveItemInteraction::HideBubble() {
    SpeechBubble::Hide(SpeedBubbleLabel.Get());
}

void RecieveItemInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("Item", &RecieveItemInteraction::Item)
        .Field("MessageText", &RecieveItemInteraction::MessageText)
        .Field("SpeedBubbleLabel", &RecieveItemInteraction::SpeedBubbleLabel)
        .Field("DropItem", &RecieveItemInteraction::DropItem)
        .Field("DropItemDelay", &RecieveItemInteraction::DropItemDelay)
        .Field("GiverStartAnimTrigger", &RecieveItemInteraction::GiverStartAnimTrigger)
        .Operation("HandleDropItem", &RecieveItemInteraction::HandleDropItem)
        .Operation("HideBubble", &RecieveItemInteraction::HideBubble);
}

}  // namespace game

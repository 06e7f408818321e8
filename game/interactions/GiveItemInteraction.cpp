/*
 * Hands the pet an item and shows a message for five seconds. Start hides the item and remembers
 * the bubble. HandleInteraction places and reveals the item, shows the text and hands over; a
 * timer later calls HideBubble, which may also retire the interaction.
 */
#include "game/interactions/GiveItemInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/SpeechBubble.h"

namespace game {

void GiveItemInteraction::Start() {
    if (engine::GameObject* item = Item.Get()) item->SetActive(false);
    bubble_ = SpeechBubble::Find(scene());
}

void GiveItemInteraction::HandleInteraction() {
    engine::Log::Info("GiveItemInteraction HandleInteraction");
    if (engine::GameObject* item = Item.Get()) {
        // Moved before it is activated, so it first appears in the holder and not at the giver.
        PutInPetsHolder(*item);
        item->SetActive(true);
    }
    SpeechBubble::Show(bubble_.Get(), MessageText);
    HandleFollowOnInteraction();
    StartAudio();
    Invoke("HideBubble", 5);
}

void GiveItemInteraction::PutInPetsHolder(engine::GameObject& item) {
    engine::GameObject* pet = scene().Find(InteractionSteps::kPetRoot);
    engine::Transform* holder = pet ? pet->transform().Find(kHolderName) : nullptr;
    // Without a pet or a holder the item is shown where it stands; one already in the holder keeps
    // its current pose.
    if (!holder || item.transform().parent() == holder) return;
    item.transform().SetParent(holder, false);
    item.transform().SetLocalPosition(glm::vec3(0));
    // glm takes w first, so this is the identity rotation and the item lines up with the holder.
    item.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void GiveItemInteraction::HideBubble() {
    SpeechBubble::Hide(bubble_.Get());
    if (!RemoveAfterShow) return;
    InteractionSteps::RemoveSelf(*this);
    InteractionSteps::Untag(gameObject());
}

void GiveItemInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("Item", &GiveItemInteraction::Item, engine::FieldFlags::Required)
        .Field("MessageText", &GiveItemInteraction::MessageText)
        .Field("RemoveAfterShow", &GiveItemInteraction::RemoveAfterShow)
        .Operation("HideBubble", &GiveItemInteraction::HideBubble);
}

}  // namespace game

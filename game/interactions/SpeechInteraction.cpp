/*
 * Shows a message in the scene's speech bubble, starts the audio and lets a timed call end it.
 * HandleInteraction looks the bubble up and keeps its handle; MessageTime seconds later HideBubble
 * hides that same bubble and starts the follow-on.
 */
#include "game/interactions/SpeechInteraction.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/SpeechBubble.h"

namespace game {

void SpeechInteraction::HandleInteraction() {
    bubble_ = SpeechBubble::Find(scene());
    engine::Log::Info("SpeechInteraction HandleInteraction");
    SpeechBubble::Show(bubble_.Get(), MessageText);
    // The string has to match the operation name declared in Describe, not just the method's name.
    Invoke("HideBubble", MessageTime);
    StartAudio();
}

void SpeechInteraction::HideBubble() {
    SpeechBubble::Hide(bubble_.Get());
    HandleFollowOnInteraction();
    // Removal comes last because the follow-on is read from this object's own field.
    if (DestroyAfter) InteractionSteps::RemoveSelf(*this);
}

void SpeechInteraction::HandleFollowOnInteraction() {
    if (Interaction* next = FollowOnInteraction.Get()) next->HandleInteraction();
}

void SpeechInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("MessageText", &SpeechInteraction::MessageText)
        .Field("MessageTime", &SpeechInteraction::MessageTime)
        .Field("DestroyAfter", &SpeechInteraction::DestroyAfter)
        .Operation("HideBubble", &SpeechInteraction::HideBubble)
        .Operation("HandleFollowOnInteraction", &SpeechInteraction::HandleFollowOnInteraction);
}

}  // namespace game

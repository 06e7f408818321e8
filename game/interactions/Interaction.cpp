/*
 * Carries out the steps that interactions share: sound, hand-over, sparkle removal and camera
 * trips. A subclass does its own work in HandleInteraction and calls HandleFollowOnInteraction
 * when it is ready to pass control on. StartAudio and EndAudio share audioSource_, and
 * VisitCameraPoint pairs with ReturnCameraFrom through the operation name it schedules.
 */
#include "game/interactions/Interaction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void Interaction::StartAudio() {
    // A null result leaves audioSource_ as it was, so EndAudio can still stop a sound started
    // earlier.
    if (engine::AudioSource* source =
            InteractionSteps::PlayClip(gameObject(), InteractionAudio, LoopAudio, AudioVolume))
        audioSource_ = source;
}

void Interaction::EndAudio() {
    engine::Log::Info("Interaction EndAudio");
    engine::AudioSource* source = audioSource_.Get();
    if (!source) return;
    source->Stop();
    scene().Destroy(*source);
    audioSource_.Reset();
}

void Interaction::HandleFollowOnInteraction() {
    RemoveInteractionParticles();
    // This is a direct call, so interactions that hand over at once run within one call stack; a
    // ring of them needs a delay somewhere or it would recurse without end.
    if (Interaction* next = FollowOnInteraction.Get()) next->HandleInteraction();
}

void Interaction::RemoveInteractionParticles() {
    if (engine::Transform* twinkle =
            engine::GameExtensions::FindChildByName(transform(), "InteractionStarTwinkle"))
        scene().Destroy(twinkle->gameObject());
}

void Interaction::VisitCameraPoint(const engine::Handle<engine::GameObject>& point,
                                   std::string_view returnOperation, float seconds) {
    engine::GameObject* target = point.Get();
    // Without a point nothing is scheduled, so the return operation does not run for a trip that
    // never began.
    if (!target) return;
    InteractionSteps::FocusCamera(scene(), target->transform());
    Invoke(returnOperation, seconds);
}

void Interaction::ReturnCameraFrom(const engine::Handle<engine::GameObject>& point) {
    if (point) InteractionSteps::ReturnCamera(scene());
}

Interaction* Interaction::FirstOn(const engine::GameObject& object) {
    return object.GetComponent<Interaction>();
}

void Interaction::Describe(engine::TypeBuilder& b) {
    // A pointer to a virtual member function dispatches on the object, so the one
    // HandleInteraction entry runs each subclass's own version.
    b.Field("InteractionAudio", &Interaction::InteractionAudio)
        .Field("LoopAudio", &Interaction::LoopAudio)
        .Field("AudioVolume", &Interaction::AudioVolume)
        .Field("FollowOnInteraction", &Interaction::FollowOnInteraction)
        .Operation("HandleInteraction", &Interaction::HandleInteraction)
        .Operation("StartAudio", &Interaction::StartAudio)
        .Operation("EndAudio", &Interaction::EndAudio)
        .Operation("HandleFollowOnInteraction", &Interaction::HandleFollowOnInteraction)
        .Operation("RemoveInteractionParticles", &Interaction::RemoveInteractionParticles);
}

}  // namespace game

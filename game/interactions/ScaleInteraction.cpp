/*
 * Scales its own object and a list of others to one size over the same time. Start puts everything
 * in its waiting state, with listed components off and renderers hidden if asked;
 * HandleInteraction undoes that, starts the tweens and schedules Remove for the moment they end.
 * Remove then returns the camera, takes away the audio source and the interaction, and starts the
 * follow-on.
 */
#include "game/interactions/ScaleInteraction.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void ScaleInteraction::SetEnabledObjects(bool enabled) {
    // This switches the components one by one and leaves the object's own active flag alone.
    for (const auto& handle : EnabledObjects)
        if (engine::GameObject* object = handle.Get())
            for (const auto& component : object->components()) component->SetEnabled(enabled);
}

void ScaleInteraction::SetRenderers(bool enabled) {
    for (auto* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->SetEnabled(enabled);
}

void ScaleInteraction::Start() {
    SetEnabledObjects(false);
    if (HideRenderers) SetRenderers(false);
}

void ScaleInteraction::HandleInteraction() {
    engine::Log::Info("ScaleInteraction HandleInteraction");
    SetEnabledObjects(true);
    if (HideRenderers) SetRenderers(true);
    StartAudio();
    // The tween call below is given no starting size, so zero has to be set before it. This
    // affects only the interaction's own object; the ones in ScaleObjects grow from the size they
    // have.
    if (ScaleFromZero) transform().SetLocalScale(glm::vec3(0));
    // ScaleTo is a final size, not a factor: an object at 0.5 with ScaleTo 2 ends at 2, not at 1.
    scene().tweens().Scale(transform(), ScaleTo, Time);
    for (const auto& handle : ScaleObjects)
        if (engine::GameObject* object = handle.Get())
            scene().tweens().Scale(object->transform(), ScaleTo, Time);
    Invoke("Remove", Time);
    if (engine::GameObject* point = AutoCamPoint.Get())
        InteractionSteps::FocusCamera(scene(), point->transform());
}

void ScaleInteraction::Remove() {
    ReturnCameraFrom(AutoCamPoint);
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) scene().Destroy(*source);
    InteractionSteps::RemoveSelf(*this);
    HandleFollowOnInteraction();
}

// The collider is ignored, so whatever leaves the volume has this effect. Remove itself leaves the
// components switched on.
void ScaleInteraction::OnTriggerExit(engine::Collider&) {
    SetEnabledObjects(false);
}

void ScaleInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("ScaleTo", &ScaleInteraction::ScaleTo)
        .Field("Time", &ScaleInteraction::Time)
        .Field("EnabledObjects", &ScaleInteraction::EnabledObjects)
        .Field("HideRenderers", &ScaleInteraction::HideRenderers)
        .Field("ScaleFromZero", &ScaleInteraction::ScaleFromZero)
        .Field("AutoCamPoint", &ScaleInteraction::AutoCamPoint)
        .Field("ScaleObjects", &ScaleInteraction::ScaleObjects)
        .Operation("Remove", &ScaleInteraction::Remove);
}

}  // namespace game

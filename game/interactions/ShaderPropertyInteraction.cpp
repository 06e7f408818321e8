/*
 * Animates one float property on materials found by name across the scene. Start and the tween
 * callback both write through SetProperty, so the resting value and the animated values reach the
 * same materials.
 */
#include "game/interactions/ShaderPropertyInteraction.h"

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"

namespace game {

void ShaderPropertyInteraction::SetProperty(float value) {
    // The scene is searched again for each value, so renderers added during the change are picked
    // up, at the cost of a full search per update.
    for (engine::Renderer* renderer : scene().FindObjectsOfType<engine::Renderer>(true))
        for (engine::Material& material : renderer->materials)
            if (material.name == ShaderMaterial) material.floats[ShaderPropertyName] = value;
}

void ShaderPropertyInteraction::Start() {
    SetProperty(PropertyFrom);
}

void ShaderPropertyInteraction::HandleInteraction() {
    StartAudio();
    // The callback holds a plain pointer to this interaction, which must therefore outlive the
    // tween. A second run starts from PropertyFrom again, not from the current value.
    scene().tweens().Value(
        PropertyFrom, PropertyTo, Time, [this](float value) { SetProperty(value); }, &gameObject());
    // The follow-on starts together with the change, not after Time has passed.
    HandleFollowOnInteraction();
}

void ShaderPropertyInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("ShaderMaterial", &ShaderPropertyInteraction::ShaderMaterial,
            engine::FieldFlags::Required)
        .Field("ShaderPropertyName", &ShaderPropertyInteraction::ShaderPropertyName)
        .Field("PropertyFrom", &ShaderPropertyInteraction::PropertyFrom)
        .Field("PropertyTo", &ShaderPropertyInteraction::PropertyTo)
        .Field("Time", &ShaderPropertyInteraction::Time);
}

}  // namespace game

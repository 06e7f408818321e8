#include "game/interactions/InteractionSteps.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/pet/ICCameraController.h"

namespace game {

void InteractionSteps::Emote(engine::GameObject& object) {
    // Asked by operation name, so objects without an emotion trigger stay quiet.
    for (const auto& component : object.components())
        if (!component->IsBeingDestroyed() && component->type().operations.contains("Emote"))
            component->CallOperation("Emote");
}

void InteractionSteps::FocusCamera(engine::Scene& scene, engine::Transform& target) {
    ICCameraController::FocusCamera(scene, target);
}

void InteractionSteps::ReturnCamera(engine::Scene& scene) {
    ICCameraController::ReturnCamera(scene);
}

void InteractionSteps::Untag(engine::GameObject& object) {
    object.tag = kUntagged;
}

void InteractionSteps::RemoveSelf(engine::Component& component) {
    component.scene().Destroy(component);
}

void InteractionSteps::DestroyObject(engine::GameObject& object) {
    object.scene().Destroy(object);
}

void InteractionSteps::RemoveTrigger(engine::Collider& trigger) {
    trigger.scene().Destroy(trigger);
}

}  // namespace game

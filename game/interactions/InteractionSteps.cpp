#include "game/interactions/InteractionSteps.h"

#include "engine/camera/FollowCamera.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

engine::FollowCamera* FollowCameraOf(engine::Scene& scene) {
    engine::GameObject* rig = scene.Find(InteractionSteps::kCameraRig);
    return rig ? rig->GetComponentInChildren<engine::FollowCamera>() : nullptr;
}

}  // namespace

void InteractionSteps::Emote(engine::GameObject& object) {
    // Asked by operation name, so objects without an emotion trigger stay quiet.
    for (const auto& component : object.components())
        if (!component->IsBeingDestroyed() && component->type().operations.contains("Emote"))
            component->CallOperation("Emote");
}

void InteractionSteps::FocusCamera(engine::Scene& scene, engine::Transform& target) {
    if (engine::FollowCamera* camera = FollowCameraOf(scene)) camera->SetTarget(&target);
}

void InteractionSteps::ReturnCamera(engine::Scene& scene) {
    engine::GameObject* pet = scene.Find(kPetRoot);
    if (pet) FocusCamera(scene, pet->transform());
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

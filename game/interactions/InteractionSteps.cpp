#include "game/interactions/InteractionSteps.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/Interaction.h"
#include "game/pet/ICCameraController.h"

namespace game {

void InteractionSteps::Emote(engine::GameObject& object) {
    // Asked by operation name, so objects without an emotion trigger stay quiet. Interactions
    // with a step of the same name are not the trigger: asking them would call back here.
    for (const auto& component : object.components())
        if (!component->IsBeingDestroyed() && !dynamic_cast<Interaction*>(component.get()) &&
            component->type().operations.contains("Emote"))
            component->CallOperation("Emote");
}

engine::AudioSource* InteractionSteps::PlayClip(engine::GameObject& object, const std::string& clip,
                                                bool loop, float volume) {
    if (clip.empty()) return nullptr;
    auto* source = object.GetComponent<engine::AudioSource>();
    if (!source) {
        source = &object.AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    source->loop = loop;
    source->volume = volume;
    if (source->clip != clip) source->SetClip(clip);
    if (!source->isPlaying()) source->Play();
    return source;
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

void InteractionSteps::SetTriggerInChildren(engine::GameObject& object, std::string_view trigger) {
    if (trigger.empty()) return;
    if (auto* animator = object.GetComponentInChildren<engine::Animator>(true))
        animator->SetTrigger(trigger);
}

void InteractionSteps::Push(engine::Rigidbody& body, glm::vec3 impulse, glm::vec3 torque) {
    if (body.IsKinematic && body.Mass > 0) {
        // A body that was kinematic becomes dynamic only at the next physics step, which would
        // drop an impulse given now; its velocities carry over, so the push is given as them.
        body.IsKinematic = false;
        body.SetVelocity(body.velocity() + impulse / body.Mass);
        body.SetAngularVelocity(body.angularVelocity() + torque / body.Mass);
        return;
    }
    body.IsKinematic = false;
    body.AddForce(impulse, engine::ForceMode::Impulse);
    if (torque != glm::vec3(0)) body.AddTorque(torque, engine::ForceMode::Impulse);
}

void InteractionSteps::Release(engine::GameObject& item) {
    item.SetActive(true);
    item.transform().SetParent(nullptr, true);
    if (auto* body = item.GetComponent<engine::Rigidbody>()) {
        body->UseGravity = true;
        body->IsKinematic = false;
    }
}

}  // namespace game

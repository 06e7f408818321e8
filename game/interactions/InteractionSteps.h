#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include <string>

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
class Component;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

/// The shared steps that interactions and people take: pointing the follow camera, and the ways
/// an interaction retires its object.
struct InteractionSteps {
    /// Name of the pet's root object.
    static constexpr std::string_view kPetRoot = "CharController";
    /// Tag of an object that offers no action.
    static constexpr std::string_view kUntagged = "Untagged";

    /// Makes the people that the object's emotion trigger lists react, when it has one.
    static void Emote(engine::GameObject& object);
    /// Plays a clip on the object's audio source (made when missing) unless that clip already
    /// plays; nullptr when there is no clip.
    static engine::AudioSource* PlayClip(engine::GameObject& object, const std::string& clip,
                                         bool loop, float volume);
    /// Points the follow camera at a transform and gives it the view (nothing without a rig).
    static void FocusCamera(engine::Scene& scene, engine::Transform& target);
    /// Points the follow camera back at the pet.
    static void ReturnCamera(engine::Scene& scene);
    /// Takes the object's tag away, so the action button is no longer shown for it.
    static void Untag(engine::GameObject& object);
    /// Destroys a component (at the end of the frame), so the next start finds the next one.
    static void RemoveSelf(engine::Component& component);
    /// Destroys the whole object at the end of the frame.
    static void DestroyObject(engine::GameObject& object);
    /// Destroys a trigger collider, so walking in can no longer start anything.
    static void RemoveTrigger(engine::Collider& trigger);
    /// Sets a trigger on the first animation controller of the object or its children, if any.
    static void SetTriggerInChildren(engine::GameObject& object, std::string_view trigger);
    /// Hands a body to physics (kinematic off) and gives it an impulse and an impulsive torque.
    static void Push(engine::Rigidbody& body, glm::vec3 impulse, glm::vec3 torque = glm::vec3(0));
    /// Lets an item fall: active, detached keeping its place, kinematic off and gravity on.
    static void Release(engine::GameObject& item);
};

}  // namespace game

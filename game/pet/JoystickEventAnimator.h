#pragma once

#include "engine/core/GameObject.h"
#include "game/pet/JoystickSubscriptions.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Animator;
class OnScreenJoystick;
}  // namespace engine

namespace game {

/// The bridge from the joysticks and the pet's moves to the chosen pet model's animation
/// controller, and the cat's head that turns toward the steering side.
class JoystickEventAnimator : public engine::Component {
public:
    static constexpr std::string_view TypeName = "JoystickEventAnimator";
    /// Name of the joystick whose release returns the pet to idle.
    static constexpr std::string_view kMoveJoystick = "Move_Turn_Joystick";
    /// Name of the point the cat's head looks at.
    static constexpr std::string_view kLookAtPointName = "CatIKLookAtPoint";
    /// Name of the cat model's neck bone.
    static constexpr std::string_view kNeckBone = "cu_cat_neck1";

    /// The chosen model's animation controller (the first active one below the pet, at start).
    engine::Handle<engine::Animator> PetAnimator;
    /// Whether the pet is in a jump (joystick animation is ignored then).
    bool IsJumping = false;
    /// The point the cat's head looks at (cats only).
    engine::Handle<engine::GameObject> catIKLookAtPoint;
    /// How far in front of the pet the head's look-at point rests.
    float LookAtDistance = 0.5f;
    /// How much the head turns toward the point, 0 to 1.
    float HeadWeight = 0.75f;

    /// Listens to every joystick while active (from the start on).
    void OnEnable() override;
    /// Stops listening.
    void OnDisable() override;
    /// Finds the animation controller and schedules the cat's head set-up.
    void Start() override;

    /// Back to idle: "move_speed" 0 and the idle trigger.
    void AnimIdle();
    /// The jump animation; moves are ignored from a moment later until the pet lands.
    void HandleJump();
    /// Ends the jump animation (every grounded physics step).
    void StopJump();
    /// Turns the pet to the object and scratches.
    void Scratch(engine::GameObject* object);
    /// Turns the pet to the object and eats or drinks.
    void EatDrink(engine::GameObject* object);
    /// The sleep animation.
    void Sleep(engine::GameObject* object);
    /// A jump at speed 20 to switch something on; returns 1.
    float SwitchOnObject(engine::GameObject* object);
    /// The paw hit animation.
    void HitWithPaw(engine::GameObject* object);
    /// A jump at an object with a given upward speed; returns 2.
    float JumpAt(engine::GameObject* object, float jumpSpeed);
    /// The pet dies: "dead" is set and the animation freezes a second later.
    void AnimateDead();
    /// Creates the cat's head look-at point and solver (cats only).
    void SetupCatIkHeadFollow();

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void Subscribe();
    void OnJoystickMove(engine::OnScreenJoystick& joystick, glm::vec2 axis);
    void OnJoystickMoveEnd(engine::OnScreenJoystick& joystick);
    void SetLookAt(float sideways);
    void Trigger(std::string_view name);
    void FaceObject(engine::GameObject* object);
    void MarkJumping() { IsJumping = true; }
    void FreezeAnimator();

    JoystickSubscriptions joysticks_;
    bool started_ = false;
};

}  // namespace game

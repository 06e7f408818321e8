#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class JoystickEventAnimator;

/// The pet's body: its own gravity, ground contact, jumping and the paw hit. It also keeps the
/// body from passing through thin walls and floors when moved fast, and lifts it onto low steps.
class RigidbodyFPSController : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RigidbodyFPSController";

    /// Downward acceleration this component applies (the body's own gravity is off).
    float gravity = 10;
    /// Height of a normal jump.
    float jumpHeight = 2;
    /// Whether a jump may start (given back on every step with a contact).
    bool canJump = true;
    /// Whether a contact was seen since the last physics step.
    bool grounded = false;
    /// Highest step the pet walks up without jumping.
    float stepHeight = 0.3f;
    /// Gap kept between the body and what it is stopped against.
    float skinWidth = 0.02f;
    /// Seconds after a jump during which contacts do not count as ground (the body is still
    /// touching the floor it leaves).
    float jumpGroundGrace = 0.1f;
    /// The animation bridge (found at start on the same object when unset).
    engine::Handle<JoystickEventAnimator> joystickEvent;

    /// Freezes the body's rotation and switches its own gravity off.
    void Awake() override;
    /// Remembers the capsule's resting shape.
    void Start() override;
    /// Ground check, gravity, the key "space", and the guards against tunnelling and steps.
    void FixedUpdate() override;
    /// Guards the moves made this frame (the joystick's) before the frame is shown.
    void LateUpdate() override;
    /// Any lasting contact counts as ground (floors, walls and objects alike).
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Any lasting contact counts as ground.
    void OnCollisionStay(const engine::Collision& collision) override;

    /// Jumps to jumpHeight when allowed (the jump button and the key "space").
    void Jump();
    /// Jumps with a given upward speed when allowed, leaving canJump as it is.
    void JumpWithSpeed(float verticalSpeed);
    /// The paw hit: the body reaches a little further forward for a quarter second.
    void Punch();

    /// The upward speed of a normal jump.
    float JumpSpeed() const;
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine PunchRoutine();
    void SetVerticalSpeed(float speed);
    void NotePetContact();
    void GuardMove(engine::CapsuleCollider& capsule);
    void GuardVelocity(engine::CapsuleCollider& capsule);
    int BlockingMask() const;
    bool StepMayLieBelow(glm::vec3 probe, float radius, float bottom, int mask) const;
    std::optional<float> SweepDistance(glm::vec3 origin, glm::vec3 direction, float distance,
                                       float radius) const;

    engine::Handle<engine::Rigidbody> rigidBody_;
    engine::Handle<engine::CapsuleCollider> bodyCollider_;
    glm::vec3 bodyColliderCenter_{0};
    float bodyColliderHeight_ = 0;
    glm::vec3 guardedPosition_{0};
    bool hasGuardedPosition_ = false;
    float sinceJump_ = 1e9f;
};

}  // namespace game

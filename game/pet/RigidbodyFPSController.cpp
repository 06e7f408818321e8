#include "game/pet/RigidbodyFPSController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/OptionalMessage.h"
#include "game/pet/JoystickEventAnimator.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Rotation bits of RigidbodyConstraints (x, y and z).
constexpr uint8_t kFreezeRotation = 8 | 16 | 32;
// A rise smaller than this is the body settling on the floor, not a step.
constexpr float kLeastStep = 0.05f;
// More than a sweep's hit point can lie above the bounds of the shape it is on (a sweep
// passing within a millimetre counts as a hit, and the point is rounded).
constexpr float kBoundsSlack = 0.01f;

}  // namespace

void RigidbodyFPSController::Describe(engine::TypeBuilder& b) {
    b.Field("gravity", &RigidbodyFPSController::gravity)
        .Field("jumpHeight", &RigidbodyFPSController::jumpHeight)
        .Field("canJump", &RigidbodyFPSController::canJump)
        .Field("grounded", &RigidbodyFPSController::grounded)
        .Field("stepHeight", &RigidbodyFPSController::stepHeight)
        .Field("skinWidth", &RigidbodyFPSController::skinWidth)
        .Field("jumpGroundGrace", &RigidbodyFPSController::jumpGroundGrace)
        .Field("joystickEvent", &RigidbodyFPSController::joystickEvent)
        .Operation("Jump", &RigidbodyFPSController::Jump)
        .Operation("JumpWithSpeed", &RigidbodyFPSController::JumpWithSpeed)
        .Operation("Punch", &RigidbodyFPSController::Punch);
}

void RigidbodyFPSController::Awake() {
    rigidBody_ = gameObject().GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rigidBody_.Get()) {
        body->Constraints.bits |= kFreezeRotation;
        body->UseGravity = false;
    }
}

void RigidbodyFPSController::Start() {
    if (!joystickEvent) joystickEvent = gameObject().GetComponent<JoystickEventAnimator>();
    bodyCollider_ = gameObject().GetComponent<engine::CapsuleCollider>();
    if (const engine::CapsuleCollider* capsule = bodyCollider_.Get()) {
        bodyColliderCenter_ = capsule->Center;
        bodyColliderHeight_ = capsule->Height;
    }
}

void RigidbodyFPSController::FixedUpdate() {
    sinceJump_ += time().fixedDeltaTime();
    if (grounded) {
        canJump = true;
        if (JoystickEventAnimator* bridge = joystickEvent.Get()) bridge->StopJump();
        if (context().input.GetKeyDown(engine::Key::Space)) Jump();
    }
    engine::Rigidbody* body = rigidBody_.Get();
    if (body) body->AddForce(glm::vec3(0, -gravity * body->Mass, 0));
    grounded = false;
    engine::CapsuleCollider* capsule = bodyCollider_.Get();
    if (!capsule || BlockingMask() == 0) return;
    GuardMove(*capsule);
    GuardVelocity(*capsule);
}

void RigidbodyFPSController::LateUpdate() {
    if (engine::CapsuleCollider* capsule = bodyCollider_.Get(); capsule && BlockingMask() != 0)
        GuardMove(*capsule);
}

void RigidbodyFPSController::OnCollisionEnter(const engine::Collision&) {
    NotePetContact();
}

void RigidbodyFPSController::OnCollisionStay(const engine::Collision&) {
    NotePetContact();
}

void RigidbodyFPSController::NotePetContact() {
    if (sinceJump_ >= jumpGroundGrace) grounded = true;
}

float RigidbodyFPSController::JumpSpeed() const {
    return std::sqrt(2 * std::max(jumpHeight, 0.0f) * std::max(gravity, 0.0f));
}

void RigidbodyFPSController::Jump() {
    if (JoystickEventAnimator* bridge = joystickEvent.Get()) bridge->HandleJump();
    // A networked pet shows the jump to the other players (nothing on a single-player pet).
    SendOptionalMessage(gameObject(), "NetworkJump");
    if (!canJump) return;
    SetVerticalSpeed(JumpSpeed());
    canJump = false;
}

void RigidbodyFPSController::JumpWithSpeed(float verticalSpeed) {
    engine::Log::Infof("JumpWithSpeed {}", verticalSpeed);
    if (JoystickEventAnimator* bridge = joystickEvent.Get()) bridge->HandleJump();
    engine::Log::Infof("canJump :{}", canJump);
    if (canJump) SetVerticalSpeed(verticalSpeed);
}

void RigidbodyFPSController::SetVerticalSpeed(float speed) {
    engine::Rigidbody* body = rigidBody_.Get();
    if (!body) return;
    glm::vec3 velocity = body->velocity();
    velocity.y = speed;
    body->SetVelocity(velocity);
    // The contact seen before the jump is the floor being left, not a landing.
    grounded = false;
    sinceJump_ = 0;
}

void RigidbodyFPSController::Punch() {
    SendOptionalMessage(gameObject(), "HitWithPaw");
    StartRoutine(PunchRoutine());
}

engine::Routine RigidbodyFPSController::PunchRoutine() {
    JoystickEventAnimator* bridge = joystickEvent.Get();
    engine::Log::Infof("HandlePunch {}", bridge ? bridge->gameObject().name : "none");
    if (bridge) bridge->HitWithPaw(nullptr);
    if (engine::CapsuleCollider* capsule = bodyCollider_.Get()) {
        capsule->Height = bodyColliderHeight_ + 0.25f;
        capsule->Center = bodyColliderCenter_ + glm::vec3(0, 0, 0.1f);
        capsule->Refresh();
    }
    co_await engine::WaitForSeconds(0.25f);
    if (engine::CapsuleCollider* capsule = bodyCollider_.Get()) {
        capsule->Height = bodyColliderHeight_;
        capsule->Center = bodyColliderCenter_;
        capsule->Refresh();
    }
}

int RigidbodyFPSController::BlockingMask() const {
    // The casts must not see the pet's own colliders, so the guards need a layer of its own.
    const int layer = gameObject().layer;
    return layer == 0 ? 0 : engine::LayerMask::kAll & ~engine::LayerMask::Of(layer);
}

// The joystick moves the transform directly; a long move between two steps could carry the body
// through a thin wall before the physics sees it, so the move is swept above step height and
// stopped at what it meets. Below step height the pet is lifted onto what it stands over.
void RigidbodyFPSController::GuardMove(engine::CapsuleCollider& capsule) {
    glm::vec3 position = transform().position();
    const glm::vec3 previous = hasGuardedPosition_ ? guardedPosition_ : position;
    guardedPosition_ = position;
    hasGuardedPosition_ = true;
    glm::vec3 flat = position - previous;
    flat.y = 0;
    const float length = glm::length(flat);
    if (length < 1e-5f) return;
    const float radius = std::max(capsule.Radius - skinWidth, 0.01f);
    const glm::vec3 center = transform().TransformPoint(capsule.Center);
    const float bottom = center.y - capsule.Height * 0.5f;
    const glm::vec3 offset = center - position;
    const int mask = BlockingMask();
    const glm::vec3 direction = flat / length;
    glm::vec3 origin = previous + offset;
    origin.y = bottom + stepHeight + capsule.Radius;
    if (auto stop = SweepDistance(origin, direction, length, capsule.Radius)) {
        const glm::vec3 allowed = direction * *stop;
        position.x = previous.x + allowed.x;
        position.z = previous.z + allowed.z;
    }
    engine::Rigidbody* body = rigidBody_.Get();
    // A rising body (a jump) is not lifted onto steps, so it needs no probe below.
    const bool rising = body && body->velocity().y > 0.5f;
    glm::vec3 probe = position + offset;
    probe.y = bottom + stepHeight + radius;
    if (!rising && StepMayLieBelow(probe, radius, bottom, mask)) {
        if (auto below = engine::Physics::SphereCast(scene(), probe, radius, glm::vec3(0, -1, 0),
                                                     stepHeight + skinWidth, mask, false)) {
            const float rise = below->point.y - bottom;
            if (rise > kLeastStep && rise <= stepHeight + skinWidth) {
                position.y += rise;
                if (body) body->SetVelocity(glm::vec3(body->velocity().x, 0, body->velocity().z));
            }
        }
    }
    if (position != transform().position()) transform().SetPosition(position);
    guardedPosition_ = position;
}

// Whether the probe below may hit something high enough to be a step. Mostly the pet walks
// on open floor, where everything the probe could reach is the floor itself, and the costly
// cast that could only find it is not made.
bool RigidbodyFPSController::StepMayLieBelow(glm::vec3 probe, float radius, float bottom,
                                              int mask) const {
    const std::optional<float> top =
        engine::Physics::SphereCastTop(scene(), probe, radius, glm::vec3(0, -1, 0),
                                       stepHeight + skinWidth, mask, false);
    return top && *top - bottom > kLeastStep - kBoundsSlack;
}

// A fast body (a long fall, a strong push) could pass a thin floor or wall within one step, so
// its velocity is shortened to stop at the first thing on its path; the next step touches it.
void RigidbodyFPSController::GuardVelocity(engine::CapsuleCollider& capsule) {
    engine::Rigidbody* body = rigidBody_.Get();
    if (!body) return;
    const glm::vec3 velocity = body->velocity();
    const float distance = glm::length(velocity) * time().fixedDeltaTime();
    const float radius = std::max(capsule.Radius - skinWidth, 0.01f);
    if (distance <= radius * 0.5f) return;
    glm::vec3 origin = transform().TransformPoint(capsule.Center);
    const bool falling = -velocity.y > glm::length(glm::vec2(velocity.x, velocity.z));
    if (falling) origin.y += capsule.Radius - capsule.Height * 0.5f;
    if (auto stop =
            SweepDistance(origin, velocity / glm::length(velocity), distance, capsule.Radius))
        body->SetVelocity(velocity * (*stop / distance));
}

// How far a body of some radius may travel before it comes within the skin of something. The
// sweep starts a radius behind the body with a thinner sphere, because a sweep that starts in
// touch with a surface does not see it; something right behind the body makes it sweep from
// where the body is.
std::optional<float> RigidbodyFPSController::SweepDistance(glm::vec3 origin, glm::vec3 direction,
                                                           float distance, float radius) const {
    const float thin = radius * 0.5f;
    const int mask = BlockingMask();
    auto hit = engine::Physics::SphereCast(scene(), origin - direction * radius, thin, direction,
                                           distance + radius, mask, false);
    float back = radius;
    if (hit && hit->distance <= radius) {
        hit = engine::Physics::SphereCast(scene(), origin, thin, direction, distance, mask, false);
        back = 0;
    }
    if (!hit) return std::nullopt;
    return std::max(hit->distance - back - (radius - thin) - skinWidth, 0.0f);
}

}  // namespace game

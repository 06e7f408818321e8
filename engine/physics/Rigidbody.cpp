/*
 * Passes the calls on a rigid body component to the scene's PhysicsWorld and defines what happens
 * when there is none. The world is looked up on every call rather than stored, so each method
 * copes with its absence: velocities fall back to the stored fields, moves go straight to the
 * transform, and forces and sleep requests are dropped. Velocities, forces and torques with a NaN
 * or infinite component are logged and ignored before they reach the world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

PhysicsWorld* Rigidbody::world() const {
    return scene().FindSystem<PhysicsWorld>();
}

glm::vec3 Rigidbody::velocity() const {
    PhysicsWorld* physics = world();
    // The world's value wins when there is one, since simulation changes it; velocity_ holds only
    // the last value set.
    return physics ? physics->Velocity(*this) : velocity_;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (!Finite(velocity)) {
        Log::Warningf("Rigidbody on '{}': ignored a velocity that is not a number",
                      transform().Path());
        return;
    }
    // Stored even when a world exists, so that velocity() has an answer if the world cannot be
    // found later.
    velocity_ = velocity;
    if (PhysicsWorld* physics = world()) physics->SetVelocity(*this, velocity);
}

glm::vec3 Rigidbody::angularVelocity() const {
    PhysicsWorld* physics = world();
    return physics ? physics->AngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    if (!Finite(velocity)) {
        Log::Warningf("Rigidbody on '{}': ignored an angular velocity that is not a number",
                      transform().Path());
        return;
    }
    angularVelocity_ = velocity;
    if (PhysicsWorld* physics = world()) physics->SetAngularVelocity(*this, velocity);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (!Finite(force)) {
        Log::Warningf("Rigidbody on '{}': ignored a force that is not a number",
                      transform().Path());
        return;
    }
    if (PhysicsWorld* physics = world()) physics->AddForce(*this, force, mode);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (!Finite(torque)) {
        Log::Warningf("Rigidbody on '{}': ignored a torque that is not a number",
                      transform().Path());
        return;
    }
    if (PhysicsWorld* physics = world()) physics->AddTorque(*this, torque, mode);
}

// The push shrinks linearly from full force at the centre to zero at the radius: force 100, radius
// 10 and distance 4 give 100 * (1 - 0.4) = 60. Distance is measured from the lowered centre, so
// upwardsModifier affects strength as well as direction. AddForce does the finite check.
void Rigidbody::AddExplosionForce(float force, glm::vec3 position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    glm::vec3 centre = position - glm::vec3(0, upwardsModifier, 0);
    glm::vec3 away = transform().position() - centre;
    float distance = glm::length(away);
    if (radius > 0 && distance > radius) return;
    // At the centre itself there is no direction to normalise, so the body is pushed straight up
    // instead of being divided by a length near zero.
    glm::vec3 direction = distance > 1e-6f ? away / distance : glm::vec3(0, 1, 0);
    float falloff = radius > 0 ? 1 - distance / radius : 1;
    AddForce(direction * force * falloff, mode);
}

void Rigidbody::MovePosition(glm::vec3 position) {
    if (PhysicsWorld* physics = world())
        physics->MovePosition(*this, position);
    else
        transform().SetPosition(position);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    if (PhysicsWorld* physics = world())
        physics->MoveRotation(*this, rotation);
    else
        transform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
    PhysicsWorld* physics = world();
    return physics && physics->IsSleeping(*this);
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* physics = world()) physics->SetSleeping(*this, true);
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* physics = world()) physics->SetSleeping(*this, false);
}

// Enabling or disabling changes how the object's colliders group into bodies, so the world is
// asked to rebuild them.
void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = world()) physics->MarkDirty(gameObject());
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = world()) physics->MarkDirty(gameObject());
}

}  // namespace engine

/*
 * Forwards motion calls to the scene's 2D world after dropping input that isn't finite, since one
 * NaN would spread through the simulation. The moving state lives in the world's body, not here.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Physics2DWorld.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

Physics2DWorld* Rigidbody2D::world() const {
    return scene().FindSystem<Physics2DWorld>();
}

// velocity_ is only the fallback without a world; with one, the body's simulated velocity counts,
// or zero if it has no body.
glm::vec2 Rigidbody2D::velocity() const {
    Physics2DWorld* physics = world();
    return physics ? physics->Velocity(*this) : velocity_;
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    if (!Finite(velocity)) {
        Log::Warningf("Rigidbody2D on '{}': ignored a velocity that is not a number",
                      transform().Path());
        return;
    }
    velocity_ = velocity;
    if (Physics2DWorld* physics = world()) physics->SetVelocity(*this, velocity);
}

float Rigidbody2D::angularVelocity() const {
    Physics2DWorld* physics = world();
    return physics ? physics->AngularVelocity(*this) : 0;
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (!Finite(force)) {
        Log::Warningf("Rigidbody2D on '{}': ignored a force that is not a number",
                      transform().Path());
        return;
    }
    if (Physics2DWorld* physics = world()) physics->AddForce(*this, force, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) return;
    if (Physics2DWorld* physics = world()) physics->AddTorque(*this, torque, mode);
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
    if (!Finite(position)) return;
    // Without a world the object jumps at once and keeps its z.
    if (Physics2DWorld* physics = world())
        physics->MovePosition(*this, position);
    else
        transform().SetPosition({position, transform().position().z});
}

void Rigidbody2D::OnEnable() {
    // Only marks the object; its body is built at the next step or the next call that needs it.
    if (Physics2DWorld* physics = world()) physics->MarkDirty(gameObject());
}

// The rebuild leaves the object static if it has colliders but no other enabled Rigidbody2D.
void Rigidbody2D::OnDisable() {
    if (Physics2DWorld* physics = world()) physics->MarkDirty(gameObject());
}

}  // namespace engine

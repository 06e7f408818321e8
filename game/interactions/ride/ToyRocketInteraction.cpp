/*
 * Runs a single flight: the launch frees the body and arms a countdown, Update pushes while the
 * countdown lasts, and a delayed call to EndRocket finishes it.
 */
#include "game/interactions/ride/ToyRocketInteraction.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void ToyRocketInteraction::HandleInteraction() {
    if (launched_) return;
    launched_ = true;
    InteractionSteps::Untag(gameObject());
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(glm::vec3(0));
        // A kinematic body ignores forces, so without this the thrust in Update would not move the
        // rocket.
        body->IsKinematic = false;
    }
    apply_force_timer = kThrustSeconds;
    if (engine::GameObject* point = AutoCamPoint.Get())
        InteractionSteps::FocusCamera(scene(), point->transform());
    // Thrust and lifetime are timed separately: with the default 5 seconds, the rocket is pushed
    // for 3 and coasts for about 2 before it is destroyed.
    Invoke("EndRocket", WatchTime);
    StartAudio();
}

void ToyRocketInteraction::Update() {
    if (apply_force_timer <= 0) return;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
        body->AddForce(transform().forward() * kThrust);
    apply_force_timer -= time().deltaTime();
}

void ToyRocketInteraction::EndRocket() {
    if (AutoCamPoint.Get()) InteractionSteps::ReturnCamera(scene());
    HandleFollowOnInteraction();
    InteractionSteps::DestroyObject(gameObject());
}

void ToyRocketInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("AutoCamPoint", &ToyRocketInteraction::AutoCamPoint)
        .Field("WatchTime", &ToyRocketInteraction::WatchTime)
        .Operation("EndRocket", &ToyRocketInteraction::EndRocket);
}

}  // namespace game

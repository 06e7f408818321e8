/*
 * Gives its own rigid body one push and then lets timers do the rest. HandleInteraction schedules
 * the showing of objects, the optional freeze and the final removal by operation name, so these
 * names must stay in step with Describe. All the delays count from the push, not from one another.
 */
#include "game/interactions/PushInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void PushInteraction::HandleInteraction() {
    engine::Log::Info("PushInteraction HandleInteraction");
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        // One step of the force, the push it gives in a single physics step.
        const glm::vec3 force = transform().TransformDirection(PushDirection);
        // Force times step length is an impulse: 500 along an axis with a step of 0.02 seconds
        // gives 10.
        InteractionSteps::Push(*body, force * time().fixedDeltaTime());
    }
    Invoke("EnableObjects", EnableDelay);
    if (FreezeAfterSeconds > 0) Invoke("FreezePositionRotation", FreezeAfterSeconds);
    Invoke("DestoryInteraction", 20);
    StartAudio();
    // The follow-on starts at once and does not wait for any of the steps scheduled above.
    HandleFollowOnInteraction();
}

void PushInteraction::EnableObjects() {
    for (const auto& handle : EnableObjectAfterPush)
        if (engine::GameObject* object = handle.Get()) object->SetActive(true);
}

void PushInteraction::FreezePositionRotation() {
    engine::Log::Info("FreezePositionRotation");
    // The value 0x3f sets the six lowest bits. It is assigned, not combined, so it replaces
    // whatever constraints the body had before.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->Constraints.bits = 0x3f;
}

void PushInteraction::DestoryInteraction() {
    EndAudio();
    InteractionSteps::RemoveSelf(*this);
}

void PushInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("EnableObjectAfterPush", &PushInteraction::EnableObjectAfterPush)
        .Field("EnableDelay", &PushInteraction::EnableDelay)
        .Field("FreezeAfterSeconds", &PushInteraction::FreezeAfterSeconds)
        .Field("PushDirection", &PushInteraction::PushDirection)
        .Operation("EnableObjects", &PushInteraction::EnableObjects)
        .Operation("FreezePositionRotation", &PushInteraction::FreezePositionRotation)
        .Operation("DestoryInteraction", &PushInteraction::DestoryInteraction);
}

}  // namespace game

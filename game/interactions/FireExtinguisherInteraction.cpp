/*
 * Shows smoke for ten seconds and gives the object a push and a turn. Start looks up the smoke
 * object and hides it, HandleInteraction shows it and sets the timer, and StopExtinguisher hides
 * it again. All three go through SetSmoke, which tolerates a missing child.
 */
#include "game/interactions/FireExtinguisherInteraction.h"

#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void FireExtinguisherInteraction::SetSmoke(bool shown) {
    if (engine::GameObject* smoke = smoke_.Get()) smoke->SetActive(shown);
}

void FireExtinguisherInteraction::Start() {
    if (engine::Transform* smoke =
            engine::GameExtensions::FindChildByName(transform(), "SmokeParticles"))
        smoke_ = &smoke->gameObject();
    SetSmoke(false);
}

void FireExtinguisherInteraction::HandleInteraction() {
    engine::Log::Info("FireExtinguisherInteraction HandleInteraction");
    SetSmoke(true);
    // Without a rigid body the object gets no push but still smokes and sounds.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
        InteractionSteps::Push(*body, transform().up() * UpForce, transform().right() * SideForce);
    Invoke("StopExtinguisher", 10);
    StartAudio();
}

void FireExtinguisherInteraction::StopExtinguisher() {
    SetSmoke(false);
}

}  // namespace game

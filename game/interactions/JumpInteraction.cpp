/*
 * Passes an interaction, or a stay callback from a collider tagged Player, on to the controller's
 * Jump.
 */
#include "game/interactions/JumpInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/pet/RigidbodyFPSController.h"

namespace game {

void JumpInteraction::HandleInteraction() {
    engine::Log::Info("JumpInteraction HandleInteraction");
    // Searched on first use and again whenever the handle is empty; without a controller the sound
    // still starts.
    if (!controller_) controller_ = scene().FindObjectOfType<RigidbodyFPSController>();
    if (RigidbodyFPSController* controller = controller_.Get()) controller->Jump();
    StartAudio();
}

void JumpInteraction::OnTriggerStay(engine::Collider& other) {
    if (BounceOnCollisionStay && other.gameObject().CompareTag("Player")) HandleInteraction();
}

}  // namespace game

/*
 * Runs a short timed sequence: the glass falls and its smoke stops at once, then StartFire and
 * Emote run as delayed calls. Both delays count from HandleInteraction, not from each other.
 */
#include "game/interactions/StartFireInteraction.h"

#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/InteractionSteps.h"

namespace game {
namespace {

// A child that is not found is skipped silently, so renaming one in the scene gives no error here.
void SetChildActive(engine::Transform& root, std::string_view name, bool active) {
    if (engine::Transform* child = engine::GameExtensions::FindChildByName(root, name))
        child->gameObject().SetActive(active);
}

}  // namespace

void StartFireInteraction::HandleInteraction() {
    // Without a glass only the tipping is skipped; the fire and the reaction are still scheduled.
    if (engine::GameObject* glass = ChemicalGlass.Get()) {
        if (auto* body = glass->GetComponentInChildren<engine::Rigidbody>(true))
            body->UseGravity = true;
        SetChildActive(glass->transform(), "SmokeParticle", false);
    }
    Invoke("StartFire", 1);
    Invoke("Emote", 2);
}

void StartFireInteraction::StartFire() {
    SetChildActive(transform(), "Fire1", true);
    SetChildActive(transform(), "Fire2", true);
    StartAudio();
}

void StartFireInteraction::Emote() {
    InteractionSteps::Emote(gameObject());
}

}  // namespace game

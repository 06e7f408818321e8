/*
 * Counts a gem into the shared SwingRound on its first contact with the cat's body, then switches
 * off its look and its collider at once and leaves the removal for later.
 */
#include "game/minigames/swing/TriggerDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/swing/SwingRound.h"
#include "game/minigames/swing/SwingSound.h"

namespace game {

void TriggerDetector::Describe(engine::TypeBuilder& b) {
    b.Field("itemCollect", &TriggerDetector::itemCollect);
}

void TriggerDetector::OnTriggerEnter(engine::Collider& other) {
    // A gem counts once, however many of the cat's colliders touch it in the same step.
    if (collected_ || !gameObject().CompareTag("gem") || !other.CompareTag("PlayerBody")) return;
    collected_ = true;
    PlaySwingSfx(*this, itemCollect);
    SwingRound::Get().collectedGem += 1;
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(false);
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    // The sound plays on the gem's own audio source, so destroying the gem at once would take the
    // source away with the clip barely begun.
    scene().Destroy(gameObject(), 1);
}

}  // namespace game

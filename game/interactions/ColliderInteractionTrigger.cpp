/*
 * Filters what enters the trigger volume, then scores the object and starts its interaction, in
 * that order. The two steps are independent: an object with no ItemInteract, or with GiveScore
 * off, still starts its interaction.
 */
#include "game/interactions/ColliderInteractionTrigger.h"

#include "engine/physics/Collider.h"
#include "game/interactions/Interaction.h"
#include "game/interactions/ItemInteract.h"

namespace game {

bool ColliderInteractionTrigger::StartsInteraction(const engine::GameObject& entering) {
    // One of three tags is enough, while the shadow is recognised by its exact object name.
    return entering.CompareTag("Player") || entering.CompareTag("DriveToObject") ||
           entering.CompareTag("CollideObject") || entering.name == "ShadowFollow";
}

void ColliderInteractionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!StartsInteraction(other.gameObject())) return;
    if (auto* item = gameObject().GetComponent<ItemInteract>();
        item && GiveScore && item->enabled())
        item->HandleInteractionScore();
    // Only the interaction returned by FirstOn is considered; if it is disabled, nothing else is
    // tried.
    if (Interaction* interaction = Interaction::FirstOn(gameObject());
        interaction && interaction->enabled())
        interaction->HandleInteraction();
}

}  // namespace game

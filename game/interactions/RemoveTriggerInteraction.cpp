/*
 * Takes a trigger collider out of use as one step in a chain of interactions. The follow-on runs
 * even when the handle is empty, so the chain does not stop here.
 */
#include "game/interactions/RemoveTriggerInteraction.h"

#include "engine/physics/Collider.h"
#include "game/interactions/InteractionSteps.h"

namespace game {

void RemoveTriggerInteraction::HandleInteraction() {
    if (engine::Collider* trigger = triggerCollider.Get())
        InteractionSteps::RemoveTrigger(*trigger);
    HandleFollowOnInteraction();
}

void RemoveTriggerInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("triggerCollider", &RemoveTriggerInteraction::triggerCollider,
            engine::FieldFlags::Required);
}

}  // namespace game

/*
 * Runs the shared random kick on one chosen item as an interaction step. The direction field is
 * handed to RandomKick by reference, which is how the jitter of one run carries over to the next.
 */
#include "game/interactions/RandomForceInteraction.h"

#include "engine/core/SceneContext.h"
#include "engine/physics/Rigidbody.h"
#include "game/interactions/RandomKick.h"

namespace game {

void RandomForceInteraction::HandleInteraction() {
    if (engine::Transform* item = Item.Get())
        if (auto* body = item->gameObject().GetComponent<engine::Rigidbody>())
            RandomKick::Kick(*body, GeneralForceDirection, maxRandom, context().random,
                             RemoveKinematic);
    // The hand-over does not depend on the kick: it also happens when the item is unset or has no
    // rigid body.
    HandleFollowOnInteraction();
}

void RandomForceInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("Item", &RandomForceInteraction::Item, engine::FieldFlags::Required)
        .Field("GeneralForceDirection", &RandomForceInteraction::GeneralForceDirection)
        .Field("maxRandom", &RandomForceInteraction::maxRandom)
        .Field("RemoveKinematic", &RandomForceInteraction::RemoveKinematic);
}

}  // namespace game

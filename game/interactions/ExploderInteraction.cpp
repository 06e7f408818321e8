/*
 * Sets a timer that later breaks the chosen object and starts the follow-on interaction, which
 * therefore waits for DelayTime too.
 */
#include "game/interactions/ExploderInteraction.h"

#include "engine/core/Log.h"
#include "engine/motion/MeshExploder.h"

namespace game {

void ExploderInteraction::HandleInteraction() {
    engine::Log::Info("ExploderInteraction HandleInteraction");
    Invoke("Explode", DelayTime);
}

void ExploderInteraction::Explode() {
    engine::MeshExploder* exploder = Exploder.Get();
    // A second start finds the object already broken; it is not broken twice.
    if (engine::GameObject* object = ExplodeObject.Get();
        exploder && object && object->activeSelf())
        exploder->ExplodeObject(*object);
    // Runs whether or not anything broke, so a missing exploder, a missing object or an inactive
    // one does not stop the chain.
    HandleFollowOnInteraction();
}

void ExploderInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("ExplodeObject", &ExploderInteraction::ExplodeObject, engine::FieldFlags::Required)
        .Field("DelayTime", &ExploderInteraction::DelayTime)
        .Field("Exploder", &ExploderInteraction::Exploder, engine::FieldFlags::Required)
        .Operation("Explode", &ExploderInteraction::Explode);
}

}  // namespace game

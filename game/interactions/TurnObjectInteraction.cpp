/*
 * Starts a turn of the item and, separately, a timer for the follow-on. The hand-over does not
 * wait for the turn to end: with the defaults the turn takes 2 seconds and the follow-on starts at
 * 3, but a longer turn would overlap it.
 */
#include "game/interactions/TurnObjectInteraction.h"

#include "engine/core/Log.h"
#include "game/interactions/InteractionSteps.h"
#include "game/interactions/LocalTurn.h"

namespace game {

void TurnObjectInteraction::HandleInteraction() {
    engine::Log::Info("OpenDoorInteraction HandleInteraction");
    // Without an item there is no turn, yet the sound and the follow-on still happen.
    if (engine::GameObject* item = OpenItem.Get())
        LocalTurn::Start(item->transform(), OpenDoorFromPoint, OpenDoorAngle, OpenDoorSpeed);
    // This is the operation name that Describe binds to FollowOnAfterWait, not the inherited
    // handle of the same name.
    Invoke("FollowOnInteraction", FollowOnWaitTime);
    StartAudio();
    if (RemoveInteraction) InteractionSteps::Untag(gameObject());
}

void TurnObjectInteraction::FollowOnAfterWait() {
    HandleFollowOnInteraction();
}

void TurnObjectInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("OpenItem", &TurnObjectInteraction::OpenItem, engine::FieldFlags::Required)
        .Field("FollowOnWaitTime", &TurnObjectInteraction::FollowOnWaitTime)
        .Field("OpenDoorSpeed", &TurnObjectInteraction::OpenDoorSpeed)
        .Field("OpenDoorAngle", &TurnObjectInteraction::OpenDoorAngle)
        .Field("OpenDoorFromPoint", &TurnObjectInteraction::OpenDoorFromPoint)
        .Field("RemoveInteraction", &TurnObjectInteraction::RemoveInteraction)
        .Operation("FollowOnInteraction", &TurnObjectInteraction::FollowOnAfterWait);
}

}  // namespace game

/*
 * Keeps an object's world position and Euler angles for Restore to apply; Record must run first,
 * or Restore moves the object to the origin.
 */
#include "game/multiplayer/StartPose.h"

#include "engine/core/GameObject.h"
#include "game/multiplayer/NetworkView.h"

namespace game {

void StartPose::Record(const engine::GameObject& object) {
    initialPos_ = object.transform().position();
    intialRot_ = object.transform().eulerAngles();
}

void StartPose::Restore(engine::GameObject& object) const {
    object.transform().SetPosition(initialPos_);
    object.transform().SetEulerAngles(intialRot_);
}

// Only sends the call and moves nothing itself; an object without a NetworkView sends nothing.
void StartPose::SendReset(engine::GameObject& object) {
    if (NetworkView* view = object.GetComponent<NetworkView>())
        view->Rpc(ResetCall, platform::net::RpcTarget::AllViaServer, {}, true);
}

}  // namespace game

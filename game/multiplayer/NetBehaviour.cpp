/*
 * Ties the subscription to the component's life, so an override of Awake or OnDestroy must call
 * the base version to keep the two paired.
 */
#include "game/multiplayer/NetBehaviour.h"

#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "game/multiplayer/NetSession.h"

namespace game {

void NetBehaviour::Awake() {
    if (NetSession* net = session()) net->Subscribe(*this);
}

void NetBehaviour::OnDestroy() {
    if (NetSession* net = session()) net->Unsubscribe(*this);
}

NetSession* NetBehaviour::session() const {
    return context().services.Find<NetSession>();
}

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "platform/net/NetListener.h"

namespace game {

class NetSession;

/// Base of the components that hear the room server: it subscribes to the session while the
/// component lives, so the overridden notifications arrive between frames.
class NetBehaviour : public engine::Component, public platform::net::NetListener {
public:
    /// Subscribes to the session (nothing when the game runs without one).
    void Awake() override;
    /// Unsubscribes.
    void OnDestroy() override;

protected:
    /// The session, or nullptr.
    NetSession* session() const;
};

}  // namespace game

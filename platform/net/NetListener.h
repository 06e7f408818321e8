#pragma once

#include "platform/net/NetObject.h"
#include "platform/net/NetPlayer.h"
#include "platform/net/Refusal.h"
#include "platform/net/RpcCall.h"

#include <cstdint>
#include <span>
#include <string>

namespace platform::net {

/// Receives a client's notifications; NetClient calls it only from Service(). Every method
/// does nothing unless overridden.
class NetListener {
public:
    virtual ~NetListener() = default;
    /// The server accepted the connection; rooms can be joined now.
    virtual void OnConnected() {}
    /// The connection ended, or could not be made.
    virtual void OnDisconnected(const std::string& reason) { (void)reason; }
    /// The client entered a room (players, master and properties are known now).
    virtual void OnJoinedRoom() {}
    /// A join or create was refused (for example "room full").
    virtual void OnJoinFailed(const std::string& reason) { (void)reason; }
    /// The server turned down one request; the connection stays (one answer per code a second).
    virtual void OnRequestRefused(RefusalCode code, const std::string& reason) {
        (void)code;
        (void)reason;
    }
    /// The client left its room.
    virtual void OnLeftRoom() {}
    /// Another player entered the room.
    virtual void OnPlayerEntered(const NetPlayer& player) { (void)player; }
    /// A player left the room.
    virtual void OnPlayerLeft(const NetPlayer& player) { (void)player; }
    /// The master client moved to another player.
    virtual void OnMasterChanged(const NetPlayer& master) { (void)master; }
    /// Room properties changed (also once on joining, with all current ones).
    virtual void OnRoomPropertiesChanged(const NetProperties& changed) { (void)changed; }
    /// A player's properties changed.
    virtual void OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changed) {
        (void)player;
        (void)changed;
    }
    /// A player's display name changed.
    virtual void OnPlayerNameChanged(const NetPlayer& player) { (void)player; }
    /// A remote call arrived.
    virtual void OnRpc(const RpcCall& call) { (void)call; }
    /// A networked object was created (the client's own ones too).
    virtual void OnInstantiate(const NetObject& object) { (void)object; }
    /// A networked object was destroyed.
    virtual void OnDestroy(std::int32_t viewId) { (void)viewId; }
    /// Serialized state of another player's view, stamped with server time.
    virtual void OnViewState(std::int32_t viewId, std::int32_t ownerId, double serverTime,
                             std::span<const std::uint8_t> state) {
        (void)viewId;
        (void)ownerId;
        (void)serverTime;
        (void)state;
    }
};

}  // namespace platform::net

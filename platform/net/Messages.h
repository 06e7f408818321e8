#pragma once

#include "platform/net/NetLimits.h"
#include "platform/net/NetValue.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The messages of the room protocol. Each record lists its fields once, in wire order, through
// Fields(archive, record); the same list drives encoding (ByteWriter) and checked decoding
// (ByteReader). A packet is one byte of message kind (the index in ClientMessage or
// ServerMessage) followed by the fields, with nothing after them.

namespace platform::net {

/// A player as the server describes it to a client.
struct PlayerInfo {
    std::int32_t id = 0;
    std::string name;
    NetProperties properties;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.id);
        a.Name(s.name, NetLimits::kMaxPlayerName);
        a.Properties(s.properties, NetLimits::kMaxPlayerProperties);
    }
};

/// First message of a client: protocol, game version and display name.
struct HelloMessage {
    std::uint16_t protocol = NetLimits::kProtocolVersion;
    std::string version;
    std::string name;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.protocol);
        a.Name(s.version, NetLimits::kMaxVersion);
        a.Name(s.name, NetLimits::kMaxPlayerName);
    }
};

/// Join any room of the same version with space, creating one when none has.
struct JoinRandomMessage {
    std::uint8_t maxPlayers = NetLimits::kMaxPlayersPerRoom;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.maxPlayers);
    }
};

/// How a named join treats a missing or existing room.
enum class JoinMode : std::uint8_t { JoinOrCreate = 0, CreateOnly = 1, JoinOnly = 2 };

/// Join or create a named room.
struct JoinNamedMessage {
    std::string room;
    std::uint8_t maxPlayers = NetLimits::kMaxPlayersPerRoom;
    std::uint8_t mode = 0;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a.Name(s.room, NetLimits::kMaxRoomName);
        a(s.maxPlayers);
        a(s.mode);
    }
};

/// Leave the current room.
struct LeaveRoomMessage {
    /// Lists the fields in wire order (none).
    template <class A, class S>
    static void Fields(A&, S&) {}
};

/// Set one room property.
struct SetRoomPropertyMessage {
    std::string key;
    NetValue value;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a.Name(s.key, NetLimits::kMaxKey);
        a(s.value);
    }
};

/// Set one property of a player (the server accepts only the sender's own player).
struct SetPlayerPropertyMessage {
    std::int32_t playerId = 0;
    std::string key;
    NetValue value;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.playerId);
        a.Name(s.key, NetLimits::kMaxKey);
        a(s.value);
    }
};

/// Change the sender's display name.
struct SetPlayerNameMessage {
    std::string name;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a.Name(s.name, NetLimits::kMaxPlayerName);
    }
};

/// A remote call sent to the server for relaying.
struct RpcRequestMessage {
    std::int32_t viewId = 0;
    std::string method;
    std::uint8_t target = 0;
    bool buffered = false;
    std::vector<NetValue> args;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.viewId);
        a.Name(s.method, NetLimits::kMaxMethod);
        a(s.target);
        a(s.buffered);
        a.Values(s.args, NetLimits::kMaxArgs);
    }
};

/// Create a networked object owned by the sender.
struct InstantiateRequestMessage {
    std::int32_t viewId = 0;
    std::string prefab;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.viewId);
        a.Name(s.prefab, NetLimits::kMaxPrefab);
        a(s.position);
        a(s.rotation);
    }
};

/// Destroy a networked object of the sender.
struct DestroyRequestMessage {
    std::int32_t viewId = 0;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.viewId);
    }
};

/// Serialized state of a view the sender owns.
struct ViewStateRequestMessage {
    std::int32_t viewId = 0;
    std::vector<std::uint8_t> state;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.viewId);
        a.Blob(s.state, NetLimits::kMaxViewState);
    }
};

/// Clock probe; the server answers with its time.
struct PingMessage {
    double clientTime = 0.0;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.clientTime);
    }
};

/// Answer to BatchesOfferedMessage: this client reads view states in batches.
struct AcceptBatchesMessage {
    /// Lists the fields in wire order (none).
    template <class A, class S>
    static void Fields(A&, S&) {}
};

/// Every message a client may send (new kinds go at the end).
using ClientMessage =
    std::variant<HelloMessage, JoinRandomMessage, JoinNamedMessage, LeaveRoomMessage,
                 SetRoomPropertyMessage, SetPlayerPropertyMessage, SetPlayerNameMessage,
                 RpcRequestMessage, InstantiateRequestMessage, DestroyRequestMessage,
                 ViewStateRequestMessage, PingMessage, AcceptBatchesMessage>;

/// The server accepted the hello.
struct WelcomeMessage {
    double serverTime = 0.0;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.serverTime);
    }
};

/// The server refuses the connection; it disconnects right after.
struct RefusedMessage {
    std::string reason;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a.Text(s.reason, NetLimits::kMaxReason);
    }
};

/// The client is now in a room; a snapshot of it.
struct JoinedRoomMessage {
    std::string room;
    std::uint8_t maxPlayers = 0;
    std::int32_t localId = 0;
    std::int32_t masterId = 0;
    std::vector<PlayerInfo> players;
    NetProperties properties;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a.Name(s.room, NetLimits::kMaxRoomName);
        a(s.maxPlayers);
        a(s.localId);
        a(s.masterId);
        a.List(s.players, NetLimits::kMaxPlayersPerRoom);
        a.Properties(s.properties, NetLimits::kMaxRoomProperties);
    }
};

/// A join or create was refused; the client stays outside rooms.
struct JoinFailedMessage {
    std::string reason;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a.Text(s.reason, NetLimits::kMaxReason);
    }
};

/// The client has left its room.
struct LeftRoomMessage {
    /// Lists the fields in wire order (none).
    template <class A, class S>
    static void Fields(A&, S&) {}
};

/// Another player joined the room.
struct PlayerEnteredMessage {
    PlayerInfo player;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        PlayerInfo::Fields(a, s.player);
    }
};

/// A player left the room.
struct PlayerLeftMessage {
    std::int32_t playerId = 0;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.playerId);
    }
};

/// The master client is now another player.
struct MasterChangedMessage {
    std::int32_t playerId = 0;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.playerId);
    }
};

/// A room property was set.
struct RoomPropertyChangedMessage {
    std::string key;
    NetValue value;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a.Name(s.key, NetLimits::kMaxKey);
        a(s.value);
    }
};

/// A player property was set.
struct PlayerPropertyChangedMessage {
    std::int32_t playerId = 0;
    std::string key;
    NetValue value;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.playerId);
        a.Name(s.key, NetLimits::kMaxKey);
        a(s.value);
    }
};

/// A player changed its display name.
struct PlayerNameChangedMessage {
    std::int32_t playerId = 0;
    std::string name;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.playerId);
        a.Name(s.name, NetLimits::kMaxPlayerName);
    }
};

/// A remote call relayed by the server.
struct RpcEventMessage {
    std::int32_t senderId = 0;
    std::int32_t viewId = 0;
    std::string method;
    std::vector<NetValue> args;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.senderId);
        a(s.viewId);
        a.Name(s.method, NetLimits::kMaxMethod);
        a.Values(s.args, NetLimits::kMaxArgs);
    }
};

/// A networked object was created.
struct InstantiatedMessage {
    std::int32_t ownerId = 0;
    std::int32_t viewId = 0;
    std::string prefab;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.ownerId);
        a(s.viewId);
        a.Name(s.prefab, NetLimits::kMaxPrefab);
        a(s.position);
        a(s.rotation);
    }
};

/// A networked object was destroyed.
struct DestroyedMessage {
    std::int32_t viewId = 0;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.viewId);
    }
};

/// Serialized state of a view, stamped with the server time it was relayed at.
struct ViewStateEventMessage {
    std::int32_t viewId = 0;
    std::int32_t ownerId = 0;
    double serverTime = 0.0;
    std::vector<std::uint8_t> state;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.viewId);
        a(s.ownerId);
        a(s.serverTime);
        a.Blob(s.state, NetLimits::kMaxViewState);
    }
};

/// Answer to a clock probe.
struct PongMessage {
    double clientTime = 0.0;
    double serverTime = 0.0;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.clientTime);
        a(s.serverTime);
    }
};

/// One request of the client was turned down; the connection stays.
struct RequestRefusedMessage {
    std::uint8_t code = 0;
    std::string reason;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a(s.code);
        a.Text(s.reason, NetLimits::kMaxReason);
    }
};

/// Sent after the welcome: the server can send view states in batches to a client that answers
/// with AcceptBatchesMessage. Clients that do not know it skip it and get one message per state.
struct BatchesOfferedMessage {
    /// Lists the fields in wire order (none).
    template <class A, class S>
    static void Fields(A&, S&) {}
};

/// Several view states for one player, in the order the server took them in.
struct ViewStateBatchMessage {
    std::vector<ViewStateEventMessage> states;
    /// Lists the fields in wire order.
    template <class A, class S>
    static void Fields(A& a, S& s) {
        a.List(s.states, NetLimits::kMaxStatesPerBatch);
    }
};

/// Every message the server may send (new kinds go at the end, so older clients can skip them).
using ServerMessage =
    std::variant<WelcomeMessage, RefusedMessage, JoinedRoomMessage, JoinFailedMessage,
                 LeftRoomMessage, PlayerEnteredMessage, PlayerLeftMessage, MasterChangedMessage,
                 RoomPropertyChangedMessage, PlayerPropertyChangedMessage, PlayerNameChangedMessage,
                 RpcEventMessage, InstantiatedMessage, DestroyedMessage, ViewStateEventMessage,
                 PongMessage, RequestRefusedMessage, BatchesOfferedMessage, ViewStateBatchMessage>;

}  // namespace platform::net

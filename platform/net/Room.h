#pragma once

#include "platform/net/Messages.h"
#include "platform/net/Refusal.h"
#include "platform/net/ServerTransport.h"
#include "platform/net/ViewOwners.h"
#include "platform/net/ViewStateBatch.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::net {

/// One room on the server: its players in joining order (the first is the master client), its
/// properties, its networked objects and the log of buffered calls replayed to later joiners.
/// A room only talks to its own players' connections, so rooms are independent of each other.
/// The request handlers return nothing when they accept and the refusal when they do not.
class Room {
public:
    /// A room of version named name for up to maxPlayers players, sending through transport.
    Room(ServerTransport& transport, std::string version, std::string name, int maxPlayers);

    /// Most buffered calls one player may keep in the room; later ones are relayed unbuffered.
    int maxBufferedPerPlayer = 256;
    /// Room properties only the master client may change once they are set.
    std::vector<std::string> masterProperties;
    /// Network address of the player who opened the room.
    std::string openedFrom;

    /// The game version the room belongs to.
    const std::string& Version() const { return version_; }
    /// The room's name.
    const std::string& Name() const { return name_; }
    /// Players in the room.
    std::size_t PlayerCount() const { return members_.size(); }
    /// Whether the room has no free place.
    bool Full() const { return static_cast<int>(members_.size()) >= maxPlayers_; }
    /// Whether the room has no player left.
    bool Empty() const { return members_.empty(); }
    /// Whether the room can hand out another player id.
    bool CanAdmit() const { return !Full() && nextPlayerId_ <= NetLimits::kMaxPlayerId; }
    /// Id of the master client (0 when empty).
    std::int32_t MasterId() const { return members_.empty() ? 0 : members_.front().id; }

    /// Adds a player, who reads view states in batches when takesBatches: sends it the room
    /// snapshot and the replay, tells the others. Returns its id.
    std::int32_t Add(ConnectionId connection, const std::string& name, bool takesBatches = false);
    /// From now on the player reads view states in batches.
    void TakeBatches(std::int32_t playerId);
    /// Removes a player, its objects and buffered calls; a new master gets the undelivered calls.
    void Remove(std::int32_t playerId,
                const std::vector<std::vector<std::uint8_t>>& undelivered = {});

    /// Sets a room property for everyone.
    std::optional<Refusal> SetRoomProperty(std::int32_t sender,
                                           const SetRoomPropertyMessage& message);
    /// Sets a property of the sender's own player for everyone.
    std::optional<Refusal> SetPlayerProperty(std::int32_t sender,
                                             const SetPlayerPropertyMessage& message);
    /// Renames the sender for everyone.
    std::optional<Refusal> SetPlayerName(std::int32_t sender, const SetPlayerNameMessage& message);
    /// Relays a remote call to its target, buffering it when asked.
    std::optional<Refusal> Rpc(std::int32_t sender, const RpcRequestMessage& message);
    /// Creates a networked object owned by the sender.
    std::optional<Refusal> Instantiate(std::int32_t sender,
                                       const InstantiateRequestMessage& message);
    /// Destroys a networked object of the sender.
    std::optional<Refusal> Destroy(std::int32_t sender, const DestroyRequestMessage& message);
    /// Accepts the state of a view the sender may write, stamped with the server time now, for
    /// the next RelayViewStates.
    std::optional<Refusal> ViewState(std::int32_t sender, const ViewStateRequestMessage& message,
                                     double now);
    /// Sends the view states accepted since the last call to everyone but their writers: in
    /// batches to the players who read them, one message per state to the others.
    void RelayViewStates();

private:
    struct Member {
        std::int32_t id = 0;
        ConnectionId connection = 0;
        std::string name;
        NetProperties properties;
        int buffered = 0;
        bool takesBatches = false;
    };
    struct HeldState {
        std::int32_t senderId = 0;
        std::vector<std::uint8_t> packet;
    };
    struct ReplayEntry {
        std::int32_t senderId = 0;
        std::int32_t viewId = 0;
        bool isObject = false;
        std::vector<std::uint8_t> packet;
    };

    Member* Find(std::int32_t playerId);
    PlayerInfo Info(const Member& member) const;
    void SendTo(const Member& member, const std::vector<std::uint8_t>& packet);
    void SendToAll(const std::vector<std::uint8_t>& packet, std::int32_t except = 0);
    void EraseReplay(std::int32_t senderId, std::int32_t viewId);
    void RelayBatchesTo(const Member& member, std::span<const HeldState> waiting);

    ServerTransport& transport_;
    std::string version_;
    std::string name_;
    int maxPlayers_;
    std::int32_t nextPlayerId_ = 1;
    std::vector<Member> members_;
    NetProperties properties_;
    ViewOwners objectOwners_;
    std::vector<ReplayEntry> replay_;
    // Held states and their packet buffers are kept between relays; the first heldCount_ are
    // the ones waiting.
    std::vector<HeldState> heldStates_;
    std::size_t heldCount_ = 0;
    // The event a state is encoded from, kept so that its bytes are not allocated per state.
    ViewStateEventMessage stateEvent_;
    std::vector<ConnectionId> recipients_;
    ViewStateBatch batch_;
};

}  // namespace platform::net

/*
 * Checks a player's request against the room's state, applies it and sends the encoded event to
 * the members concerned. Object creations and buffered calls also go into the replay, from which
 * Add brings a newcomer up to date; Destroy and Remove take the matching entries out again. View
 * states are different: ViewState only encodes and holds them until RelayViewStates sends them
 * unreliably. The handlers expect the sender to be a current member.
 */
#include "platform/net/Room.h"

#include "engine/core/Log.h"
#include "platform/net/MessageCodec.h"
#include "platform/net/RpcTarget.h"

#include <algorithm>

namespace platform::net {
namespace {

// Scene views use the ids from 1 to kViewIdBlock - 1. Player ids start at 1, so the ids
// Instantiate accepts lie above that block and cannot collide with them.
bool IsSceneView(std::int32_t viewId) {
    return viewId > 0 && viewId < NetLimits::kViewIdBlock;
}

Refusal NoObject(std::int32_t viewId) {
    return Refusal{RefusalCode::UnknownTarget, fmt::format("no object with view {}", viewId)};
}

}  // namespace

Room::Room(ServerTransport& transport, std::string version, std::string name, int maxPlayers)
    : transport_(transport),
      version_(std::move(version)),
      name_(std::move(name)),
      maxPlayers_(maxPlayers) {}

// The newcomer is sent the snapshot, which lists itself too, then the replay in recorded order,
// and only then are the others told. Ids only grow, so one is not reused after its player leaves.
std::int32_t Room::Add(ConnectionId connection, const std::string& name, bool takesBatches) {
    Member& member = members_.emplace_back();
    member.id = nextPlayerId_++;
    member.connection = connection;
    member.name = name;
    member.takesBatches = takesBatches;
    JoinedRoomMessage joined;
    joined.room = name_;
    joined.maxPlayers = static_cast<std::uint8_t>(maxPlayers_);
    joined.localId = member.id;
    joined.masterId = MasterId();
    joined.properties = properties_;
    for (const Member& m : members_) joined.players.push_back(Info(m));
    SendTo(member, MessageCodec::EncodeServer(joined));
    for (const ReplayEntry& entry : replay_) SendTo(member, entry.packet);
    SendToAll(MessageCodec::EncodeServer(PlayerEnteredMessage{Info(member)}), member.id);
    return member.id;
}

void Room::TakeBatches(std::int32_t playerId) {
    if (Member* member = Find(playerId)) member->takesBatches = true;
}

void Room::Remove(std::int32_t playerId,
                  const std::vector<std::vector<std::uint8_t>>& undelivered) {
    const auto it = std::find_if(members_.begin(), members_.end(),
                                 [&](const Member& m) { return m.id == playerId; });
    if (it == members_.end()) return;
    const bool wasMaster = it == members_.begin();
    // Erased before anything is sent, so the leaver is not among the recipients and MasterId
    // already names the successor. With players 1, 2 and 3, losing 1 makes 2 the master, while
    // losing 3 leaves the master as it was.
    members_.erase(it);
    for (const std::int32_t viewId : objectOwners_.TakeOwnedBy(playerId)) {
        // Also drops calls that other players buffered on the vanished object, which gives them
        // back their buffer places.
        EraseReplay(0, viewId);
        SendToAll(MessageCodec::EncodeServer(DestroyedMessage{viewId}));
    }
    EraseReplay(playerId, 0);
    SendToAll(MessageCodec::EncodeServer(PlayerLeftMessage{playerId}));
    if (!wasMaster || members_.empty()) return;
    SendToAll(MessageCodec::EncodeServer(MasterChangedMessage{MasterId()}));
    for (const auto& packet : undelivered)
        transport_.SendTracked(members_.front().connection, packet);
}

std::optional<Refusal> Room::SetRoomProperty(std::int32_t sender,
                                             const SetRoomPropertyMessage& message) {
    // Any player may write the first value, even of a protected key. The cap applies to new keys
    // alone, so existing ones can still change once it is reached.
    const bool exists = properties_.contains(message.key);
    if (exists && sender != MasterId() &&
        std::find(masterProperties.begin(), masterProperties.end(), message.key) !=
            masterProperties.end())
        return Refusal{
            RefusalCode::MasterOnly,
            fmt::format("only the master client may change room property \"{}\"", message.key)};
    if (!exists && properties_.size() >= NetLimits::kMaxRoomProperties)
        return Refusal{RefusalCode::TooMany, "too many room properties"};
    properties_[message.key] = message.value;
    SendToAll(MessageCodec::EncodeServer(RoomPropertyChangedMessage{message.key, message.value}));
    return std::nullopt;
}

std::optional<Refusal> Room::SetPlayerProperty(std::int32_t sender,
                                               const SetPlayerPropertyMessage& message) {
    if (message.playerId != sender)
        return Refusal{
            RefusalCode::NotYours,
            fmt::format("player {} may not set properties of player {}", sender, message.playerId)};
    // The sender must be a member, as the result is used without a null check; SetPlayerName and
    // Rpc rely on the same.
    Member* member = Find(sender);
    if (!member->properties.contains(message.key) &&
        member->properties.size() >= NetLimits::kMaxPlayerProperties)
        return Refusal{RefusalCode::TooMany, "too many player properties"};
    member->properties[message.key] = message.value;
    SendToAll(MessageCodec::EncodeServer(
        PlayerPropertyChangedMessage{sender, message.key, message.value}));
    return std::nullopt;
}

std::optional<Refusal> Room::SetPlayerName(std::int32_t sender,
                                           const SetPlayerNameMessage& message) {
    Find(sender)->name = message.name;
    SendToAll(MessageCodec::EncodeServer(PlayerNameChangedMessage{sender, message.name}));
    return std::nullopt;
}

std::optional<Refusal> Room::Rpc(std::int32_t sender, const RpcRequestMessage& message) {
    if (message.target >= kRpcTargetCount)
        return Refusal{RefusalCode::UnknownTarget,
                       fmt::format("unknown target {}", message.target)};
    // Owner 0 means there is no such object. Since calls on unknown views stop here, an object's
    // creation precedes the calls on it in the replay.
    if (!IsSceneView(message.viewId) && objectOwners_.OwnerOf(message.viewId) == 0)
        return Refusal{RefusalCode::UnknownTarget,
                       fmt::format("remote call on unknown view {}", message.viewId)};
    const auto packet = MessageCodec::EncodeServer(
        RpcEventMessage{sender, message.viewId, message.method, message.args});
    const auto target = static_cast<RpcTarget>(message.target);
    switch (target) {
        case RpcTarget::All:
        case RpcTarget::Others:
            // All and Others are relayed alike, without the sender; AllViaServer below includes
            // the caller.
            SendToAll(packet, sender);
            break;
        case RpcTarget::MasterClient:
            // Tracked, so that calls a vanished master never acknowledged go to the next one.
            transport_.SendTracked(members_.front().connection, packet);
            break;
        case RpcTarget::AllViaServer:
            SendToAll(packet);
            break;
    }
    // Calls to the master are not kept even when asked. The call has already been relayed by now,
    // so the refusal below concerns the buffering alone: at a cap of 256, the 257th call still
    // reaches its targets but not later joiners.
    if (!message.buffered || target == RpcTarget::MasterClient) return std::nullopt;
    Member* member = Find(sender);
    if (member->buffered >= maxBufferedPerPlayer)
        return Refusal{RefusalCode::BufferFull,
                       fmt::format("{} buffered calls already; \"{}\" was relayed but not buffered",
                                   member->buffered, message.method)};
    ++member->buffered;
    replay_.push_back(ReplayEntry{sender, message.viewId, false, packet});
    return std::nullopt;
}

std::optional<Refusal> Room::Instantiate(std::int32_t sender,
                                         const InstantiateRequestMessage& message) {
    // Whole division gives the player whose block the id is in. If the block were 1000, player 2
    // could use 2001 to 2999; 2000 fails on its remainder of 0, and 3001 belongs to player 3.
    if (message.viewId / NetLimits::kViewIdBlock != sender ||
        message.viewId % NetLimits::kViewIdBlock == 0)
        return Refusal{RefusalCode::NotYours, fmt::format("view id {} is outside player {}'s range",
                                                          message.viewId, sender)};
    if (!objectOwners_.Add(message.viewId, sender))
        return Refusal{RefusalCode::UnknownTarget,
                       fmt::format("view {} already exists", message.viewId)};
    const auto packet = MessageCodec::EncodeServer(InstantiatedMessage{
        sender, message.viewId, message.prefab, message.position, message.rotation});
    SendToAll(packet, sender);
    // Marked as an object, so it does not count towards the sender's buffered calls.
    replay_.push_back(ReplayEntry{sender, message.viewId, true, packet});
    return std::nullopt;
}

std::optional<Refusal> Room::Destroy(std::int32_t sender, const DestroyRequestMessage& message) {
    const std::int32_t owner = objectOwners_.OwnerOf(message.viewId);
    if (owner == 0) return NoObject(message.viewId);
    if (owner != sender)
        return Refusal{RefusalCode::NotYours,
                       fmt::format("player {} may not destroy view {} of player {}", sender,
                                   message.viewId, owner)};
    objectOwners_.Remove(message.viewId);
    // Takes out both the creation and the calls on the view, so later joiners are not shown a
    // destroyed object.
    EraseReplay(0, message.viewId);
    SendToAll(MessageCodec::EncodeServer(DestroyedMessage{message.viewId}), sender);
    return std::nullopt;
}

std::optional<Refusal> Room::ViewState(std::int32_t sender, const ViewStateRequestMessage& message,
                                       double now) {
    // Stays 0 for a scene view: the right to write it follows the master client, not an owner.
    std::int32_t owner = 0;
    if (IsSceneView(message.viewId)) {
        if (sender != MasterId())
            return Refusal{
                RefusalCode::MasterOnly,
                fmt::format("player {} may not write scene view {}", sender, message.viewId)};
    } else {
        const std::int32_t writer = objectOwners_.OwnerOf(message.viewId);
        if (writer == 0) return NoObject(message.viewId);
        if (writer != sender)
            return Refusal{RefusalCode::NotYours,
                           fmt::format("player {} may not write view {} of player {}", sender,
                                       message.viewId, writer)};
        owner = sender;
    }
    stateEvent_.viewId = message.viewId;
    stateEvent_.ownerId = owner;
    stateEvent_.serverTime = now;
    stateEvent_.state.assign(message.state.begin(), message.state.end());
    // Adds a slot only when those present are all taken: with 3 slots and heldCount_ at 3, a
    // fourth is added. A relay resets just the count, so the slots are filled again afterwards.
    // Two states of one view in the same interval take two slots.
    if (heldCount_ == heldStates_.size()) heldStates_.emplace_back();
    HeldState& held = heldStates_[heldCount_++];
    held.senderId = sender;
    MessageCodec::EncodeInto<ServerMessage>(stateEvent_, held.packet);
    return std::nullopt;
}

void Room::RelayViewStates() {
    if (heldCount_ == 0) return;
    const std::span<const HeldState> waiting(heldStates_.data(), heldCount_);
    for (const Member& member : members_)
        if (member.takesBatches) RelayBatchesTo(member, waiting);
    for (const HeldState& held : waiting) {
        recipients_.clear();
        for (const Member& member : members_)
            if (!member.takesBatches && member.id != held.senderId)
                recipients_.push_back(member.connection);
        if (!recipients_.empty())
            transport_.Broadcast(recipients_, Channel::Unreliable, held.packet);
    }
    heldCount_ = 0;
}

// A few datagrams per player and relay instead of one message per state, each of which costs
// the wire library a command of its own.
void Room::RelayBatchesTo(const Member& member, std::span<const HeldState> waiting) {
    for (const HeldState& held : waiting) {
        if (held.senderId == member.id) continue;
        if (!batch_.Fits(held.packet))
            transport_.Send(member.connection, Channel::Unreliable, batch_.Seal());
        batch_.Append(held.packet);
    }
    // batch_ is shared by the members, so the remainder has to go out here or it would end up in
    // the next member's datagram.
    if (!batch_.Empty()) transport_.Send(member.connection, Channel::Unreliable, batch_.Seal());
}

Room::Member* Room::Find(std::int32_t playerId) {
    const auto it = std::find_if(members_.begin(), members_.end(),
                                 [&](const Member& m) { return m.id == playerId; });
    return it == members_.end() ? nullptr : &*it;
}

PlayerInfo Room::Info(const Member& member) const {
    return PlayerInfo{member.id, member.name, member.properties};
}

void Room::SendTo(const Member& member, const std::vector<std::uint8_t>& packet) {
    transport_.Send(member.connection, Channel::Reliable, packet);
}

// Player ids start at 1, so the default except of 0 leaves nobody out. recipients_ is scratch
// space shared with RelayViewStates, hence cleared first.
void Room::SendToAll(const std::vector<std::uint8_t>& packet, std::int32_t except) {
    recipients_.clear();
    for (const Member& member : members_)
        if (member.id != except) recipients_.push_back(member.connection);
    if (!recipients_.empty()) transport_.Broadcast(recipients_, Channel::Reliable, packet);
}

// A non-zero senderId selects that player's entries, calls and objects alike, and viewId is
// ignored. With senderId 0 the entries of the view go, whoever sent them.
void Room::EraseReplay(std::int32_t senderId, std::int32_t viewId) {
    std::erase_if(replay_, [&](const ReplayEntry& entry) {
        const bool match = senderId != 0 ? entry.senderId == senderId : entry.viewId == viewId;
        // Keeps a member's count equal to its calls in the replay, which the cap in Rpc depends
        // on. When Remove gets here the leaver is already out of members_, so Find returns null
        // for it and there is no count to lower.
        if (match && !entry.isObject)
            if (Member* member = Find(entry.senderId)) --member->buffered;
        return match;
    });
}

}  // namespace platform::net

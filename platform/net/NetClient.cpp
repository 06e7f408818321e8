/*
 * Runs the client side of the room protocol as a state machine driven by repeated calls to
 * Service. Requests go out at once through Send, while server packets are polled, decoded and
 * handled inside Service, which updates the local copy of the room and then tells the listener.
 * Events caused by the caller's own methods are queued and delivered at the start of the next
 * Service, so those methods do not call the listener themselves. A connection goes from Connecting
 * to Connected on the welcome, through Joining to InRoom, and back to Connected by way of Leaving.
 */
#include "platform/net/NetClient.h"

#include "engine/core/Log.h"
#include "platform/net/EnetClientTransport.h"
#include "platform/net/MessageCodec.h"
#include "platform/net/Overloaded.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform::net {
namespace {

// Clock probes: a quick series right after connecting, then a slow refresh.
constexpr int kQuickProbes = 8;
constexpr double kQuickProbeInterval = 0.03;
constexpr double kProbeInterval = 1.0;

// Clamps before narrowing, because a bare cast would turn -1 into 255; here it becomes 0.
std::uint8_t PlayerLimit(int maxPlayers) {
    return static_cast<std::uint8_t>(std::clamp(maxPlayers, 0, NetLimits::kMaxPlayersPerRoom));
}

}  // namespace

// An empty clock falls back to the steady clock in seconds, which does not jump when the system
// time is changed.
NetClient::NetClient(std::function<double()> clock) : clock_(std::move(clock)) {
    if (!clock_) {
        clock_ = [] {
            return std::chrono::duration<double>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
}

NetClient::~NetClient() {
    if (transport_) transport_->Disconnect();
}

// Takes ownership of the transport and starts in Connecting. The hello is not sent here but when
// Service sees the transport's Connected event.
bool NetClient::Connect(std::unique_ptr<ClientTransport> transport, const std::string& version,
                        const std::string& displayName) {
    std::string error;
    // Trial encoding of the hello: a bad name or version fails here, before the current connection
    // and room are touched.
    if (MessageCodec::EncodeClient(HelloMessage{.version = version, .name = displayName}, &error)
            .empty()) {
        engine::Log::Errorf("net: cannot connect as \"{}\" with version \"{}\": {}", displayName,
                            version, error);
        return false;
    }
    if (transport_) transport_->Disconnect();
    ClearRoom();
    transport_ = std::move(transport);
    version_ = version;
    name_ = displayName;
    refusal_.clear();
    clockSync_.Reset();
    state_ = State::Connecting;
    return true;
}

bool NetClient::Connect(const std::string& host, std::uint16_t port, const std::string& version,
                        const std::string& displayName) {
    std::string error;
    auto transport = EnetClientTransport::Connect(host, port, error);
    if (!transport) {
        engine::Log::Errorf("net: cannot connect to {}:{}: {}", host, port, error);
        // The failure also reaches the listener, at the next Service. The lambda copies error
        // because the local string is gone by then.
        Later([error](NetListener& l) { l.OnDisconnected(error); });
        return false;
    }
    return Connect(std::move(transport), version, displayName);
}

void NetClient::Disconnect() {
    if (!transport_) return;
    transport_->Disconnect();
    transport_.reset();
    ClearRoom();
    // The transport is dropped here, so Service will poll no Disconnected event from it; the
    // queued notification takes that event's place.
    state_ = State::Disconnected;
    Later([](NetListener& l) { l.OnDisconnected("disconnected by the client"); });
}

void NetClient::JoinRandomRoom(int maxPlayers) {
    if (state_ != State::Connected) return;
    // Joining is entered only when the request went out. It blocks further joins until the server
    // answers, and JoinedRoomMessage and JoinFailedMessage are ignored outside it.
    if (Send(JoinRandomMessage{PlayerLimit(maxPlayers)})) state_ = State::Joining;
}

void NetClient::JoinOrCreateRoom(const std::string& name, int maxPlayers) {
    if (state_ != State::Connected) return;
    if (Send(JoinNamedMessage{name, PlayerLimit(maxPlayers),
                              static_cast<std::uint8_t>(JoinMode::JoinOrCreate)}))
        state_ = State::Joining;
}

void NetClient::CreateRoom(const std::string& name, int maxPlayers) {
    if (state_ != State::Connected) return;
    if (Send(JoinNamedMessage{name, PlayerLimit(maxPlayers),
                              static_cast<std::uint8_t>(JoinMode::CreateOnly)}))
        state_ = State::Joining;
}

// The room is cleared at once, without waiting for the server. While Leaving, room messages still
// under way are dropped, and a new join is possible only after LeftRoomMessage brings the state
// back to Connected.
void NetClient::LeaveRoom() {
    if (state_ != State::InRoom) return;
    Send(LeaveRoomMessage{});
    ClearRoom();
    state_ = State::Leaving;
}

// Only sends the request; roomProperties_ changes when the server's RoomPropertyChangedMessage
// arrives, so a read right after this call still gives the old value.
void NetClient::SetRoomProperty(const std::string& key, const NetValue& value) {
    if (InRoom()) Send(SetRoomPropertyMessage{key, value});
}

void NetClient::SetLocalPlayerProperty(const std::string& key, const NetValue& value) {
    if (InRoom()) Send(SetPlayerPropertyMessage{localId_, key, value});
}

void NetClient::SetLocalPlayerName(const std::string& name) {
    if (!InRoom()) return;
    // The entry in players_ keeps the old name until PlayerNameChangedMessage comes back.
    if (Send(SetPlayerNameMessage{name})) name_ = name;
}

void NetClient::Rpc(std::int32_t viewId, const std::string& method, RpcTarget target,
                    const std::vector<NetValue>& args, bool buffered) {
    if (!InRoom()) return;
    if (!Send(RpcRequestMessage{viewId, method, static_cast<std::uint8_t>(target), buffered, args}))
        return;
    // With target All the caller's own copy of the call is queued locally, so it runs in the next
    // Service and not inside Rpc. Nothing is queued when sending failed.
    if (target == RpcTarget::All)
        Later([call = RpcCall{localId_, viewId, method, args}](NetListener& l) { l.OnRpc(call); });
}

// Creates the object locally without waiting for the server and returns its view id, or 0 when
// outside a room, out of ids or unable to send.
std::int32_t NetClient::Instantiate(const std::string& prefab, const glm::vec3& position,
                                    const glm::quat& rotation) {
    if (!InRoom()) return 0;
    std::int32_t viewId = 0;
    // Each player numbers objects inside its own block, so two clients cannot pick the same id.
    // With a block of 1000, player 3 would use 3001 to 3999. The lowest free number wins, so ids
    // of destroyed objects are reused.
    for (std::int32_t n = 1; n < NetLimits::kViewIdBlock && viewId == 0; ++n) {
        const std::int32_t candidate = localId_ * NetLimits::kViewIdBlock + n;
        if (!objects_.contains(candidate)) viewId = candidate;
    }
    if (viewId == 0) {
        engine::Log::Error("net: no free view id for another networked object");
        return 0;
    }
    if (!Send(InstantiateRequestMessage{viewId, prefab, position, rotation})) return 0;
    const NetObject object{viewId, localId_, prefab, position, rotation};
    objects_[viewId] = object;
    Later([object](NetListener& l) { l.OnInstantiate(object); });
    return viewId;
}

// Works only on objects this player owns; other ids are ignored. The object and its writer go at
// once, and OnDestroy follows in the next Service.
void NetClient::Destroy(std::int32_t viewId) {
    const auto it = objects_.find(viewId);
    if (!InRoom() || it == objects_.end() || it->second.ownerId != localId_) return;
    Send(DestroyRequestMessage{viewId});
    objects_.erase(it);
    viewWriters_.erase(viewId);
    Later([viewId](NetListener& l) { l.OnDestroy(viewId); });
}

// Writers are dropped whenever the room is cleared, including just before a join completes, so one
// set before OnJoinedRoom is lost.
void NetClient::SetViewWriter(std::int32_t viewId, std::function<void(ByteWriter&)> writer) {
    viewWriters_[viewId] = std::move(writer);
}

// One tick: queued notifications, then incoming events, then pings and view states. Nothing is
// received or reported to the listener unless this is called regularly.
void NetClient::Service() {
    // The queue is swapped out first because a callback may call methods that queue more; those
    // wait for the next Service instead of growing the vector being walked.
    auto pending = std::exchange(later_, {});
    for (const auto& notification : pending) Notify(notification);
    if (!transport_) return;
    events_.clear();
    transport_->Poll(events_, 0);
    for (TransportEvent& event : events_) {
        // A callback or a lost connection during an earlier event may have dropped the transport,
        // and the remaining events are then skipped.
        if (!transport_) break;
        if (event.type == TransportEvent::Type::Connected) {
            Send(HelloMessage{.version = version_, .name = name_});
        } else if (event.type == TransportEvent::Type::Disconnected) {
            // A reason given earlier in RefusedMessage says more than the transport's own, so it
            // wins.
            Lost(refusal_.empty() ? event.reason : refusal_);
        } else {
            std::string error;
            const auto message = MessageCodec::DecodeServer(event.data, error);
            if (!message) {
                engine::Log::Warningf("net: dropped message from the server: {}", error);
                // A packet that cannot be decoded costs only itself. This also lets the client
                // pass over message kinds it does not know.
                continue;
            }
            Handle(*message);
        }
    }
    if (!transport_ || !IsConnected()) return;
    const double now = LocalTime();
    SendPings(now);
    SendViews(now);
}

double NetClient::ServerTime() const {
    return clockSync_.Synced() ? LocalTime() + clockSync_.Offset() : 0.0;
}

// The pointer leads into players_ and must not be kept once players enter, leave or the room is
// cleared.
const NetPlayer* NetClient::FindPlayer(std::int32_t id) const {
    const auto it = std::find_if(players_.begin(), players_.end(),
                                 [&](const NetPlayer& p) { return p.id == id; });
    return it == players_.end() ? nullptr : &*it;
}

bool NetClient::IsMine(std::int32_t viewId) const {
    if (!InRoom()) return false;
    // Ids below the first player block have no entry to look up; they belong to whoever is master,
    // so their ownership moves with masterId_.
    if (viewId > 0 && viewId < NetLimits::kViewIdBlock) return IsMasterClient();
    const auto it = objects_.find(viewId);
    return it != objects_.end() && it->second.ownerId == localId_;
}

// Returns true once the packet has been handed to the transport, which does not mean it arrived.
// Callers use the result to decide whether to change state or local data.
template <class M>
bool NetClient::Send(const M& message, Channel channel) {
    if (!transport_) return false;
    std::string error;
    const auto packet = MessageCodec::EncodeClient(message, &error);
    // A good packet holds at least the kind byte, so an empty one can only mean a field was out of
    // bounds.
    if (packet.empty()) {
        engine::Log::Errorf("net: not sent: {}", error);
        return false;
    }
    // Fields within their own limits can still add up to too much; DecodeClient refuses packets
    // above this same limit.
    if (packet.size() > NetLimits::kMaxClientPacket) {
        engine::Log::Errorf("net: not sent: packet of {} bytes exceeds {}", packet.size(),
                            NetLimits::kMaxClientPacket);
        return false;
    }
    transport_->Send(channel, packet);
    return true;
}

// Handles connection-level messages here and passes the rest on to HandleRoomMessage. State is set
// before the listener is told, so a callback can already act on it, for example by joining a room
// from OnConnected.
void NetClient::Handle(const ServerMessage& message) {
    std::visit(Overloaded{
                   [&](const WelcomeMessage&) {
                       state_ = State::Connected;
                       // Makes the first ping due at once, in this same Service.
                       nextPing_ = 0.0;
                       Notify([](NetListener& l) { l.OnConnected(); });
                   },
                   [&](const RefusedMessage& m) { refusal_ = m.reason; },
                   [&](const RequestRefusedMessage& m) {
                       // A code outside the known range is reported as Malformed, so the listener
                       // never gets an enum value that does not exist.
                       const auto code = m.code < static_cast<std::uint8_t>(RefusalCode::Count)
                                             ? static_cast<RefusalCode>(m.code)
                                             : RefusalCode::Malformed;
                       Notify([&](NetListener& l) { l.OnRequestRefused(code, m.reason); });
                   },
                   [&](const JoinedRoomMessage& m) {
                       if (state_ == State::Joining) Joined(m);
                   },
                   [&](const JoinFailedMessage& m) {
                       if (state_ != State::Joining) return;
                       state_ = State::Connected;
                       Notify([&](NetListener& l) { l.OnJoinFailed(m.reason); });
                   },
                   [&](const LeftRoomMessage&) {
                       if (state_ != State::Leaving) return;
                       state_ = State::Connected;
                       Notify([](NetListener& l) { l.OnLeftRoom(); });
                   },
                   [&](const PongMessage& m) {
                       const double now = LocalTime();
                       // An echoed time later than now would mean a negative round trip, so such a
                       // sample is left out.
                       if (m.clientTime <= now)
                           clockSync_.AddSample(m.clientTime, m.serverTime, now);
                   },
                   [&](const BatchesOfferedMessage&) { Send(AcceptBatchesMessage{}); },
                   [&](const auto&) {
                       // Outside a room these messages have no local state to update, such as late
                       // ones after LeaveRoom.
                       if (state_ == State::InRoom) HandleRoomMessage(message);
                   },
               },
               message);
}

// Applies each change to the local room first and then notifies, so the listener's queries see the
// new state.
void NetClient::HandleRoomMessage(const ServerMessage& message) {
    std::visit(
        Overloaded{
            [&](const PlayerEnteredMessage& m) {
                players_.push_back(NetPlayer{m.player.id, m.player.name, m.player.properties});
                // The listener gets a copy, because a callback that leaves the room clears
                // players_ under a reference.
                const NetPlayer player = players_.back();
                Notify([&](NetListener& l) { l.OnPlayerEntered(player); });
            },
            [&](const PlayerLeftMessage& m) {
                const NetPlayer* found = FindPlayer(m.playerId);
                if (!found) return;
                // Copied before the erase, since the listener is told about a player who is no
                // longer in the list.
                const NetPlayer player = *found;
                std::erase_if(players_, [&](const NetPlayer& p) { return p.id == m.playerId; });
                Notify([&](NetListener& l) { l.OnPlayerLeft(player); });
            },
            [&](const MasterChangedMessage& m) {
                masterId_ = m.playerId;
                if (const NetPlayer* master = FindPlayer(m.playerId))
                    Notify([&](NetListener& l) { l.OnMasterChanged(*master); });
            },
            [&](const RoomPropertyChangedMessage& m) {
                roomProperties_[m.key] = m.value;
                // Holds just the one changed key, unlike the full set reported on joining.
                const NetProperties changed{{m.key, m.value}};
                Notify([&](NetListener& l) { l.OnRoomPropertiesChanged(changed); });
            },
            [&](const PlayerPropertyChangedMessage& m) {
                NetPlayer* player = Player(m.playerId);
                if (!player) return;
                player->properties[m.key] = m.value;
                const NetProperties changed{{m.key, m.value}};
                const NetPlayer copy = *player;
                Notify([&](NetListener& l) { l.OnPlayerPropertiesChanged(copy, changed); });
            },
            [&](const PlayerNameChangedMessage& m) {
                NetPlayer* player = Player(m.playerId);
                if (!player) return;
                player->name = m.name;
                const NetPlayer copy = *player;
                Notify([&](NetListener& l) { l.OnPlayerNameChanged(copy); });
            },
            [&](const RpcEventMessage& m) {
                const RpcCall call{m.senderId, m.viewId, m.method, m.args};
                Notify([&](NetListener& l) { l.OnRpc(call); });
            },
            [&](const InstantiatedMessage& m) {
                const NetObject object{m.viewId, m.ownerId, m.prefab, m.position, m.rotation};
                objects_[m.viewId] = object;
                Notify([&](NetListener& l) { l.OnInstantiate(object); });
            },
            [&](const DestroyedMessage& m) {
                // An object already removed by the local Destroy is not found here, so OnDestroy
                // is not reported twice.
                if (objects_.erase(m.viewId) == 0) return;
                viewWriters_.erase(m.viewId);
                Notify([&](NetListener& l) { l.OnDestroy(m.viewId); });
            },
            [&](const ViewStateEventMessage& m) { ViewState(m); },
            [&](const ViewStateBatchMessage& m) {
                for (const ViewStateEventMessage& state : m.states) ViewState(state);
            },
            [&](const auto&) {},
        },
        message);
}

void NetClient::ViewState(const ViewStateEventMessage& message) {
    Notify([&](NetListener& l) {
        l.OnViewState(message.viewId, message.ownerId, message.serverTime, message.state);
    });
}

// Replaces the local room with the server's snapshot. The room is completely filled in before
// OnJoinedRoom is called.
void NetClient::Joined(const JoinedRoomMessage& message) {
    ClearRoom();
    state_ = State::InRoom;
    roomName_ = message.room;
    localId_ = message.localId;
    masterId_ = message.masterId;
    // The last value marks the entry whose id matches localId_, so localId_ has to be set before
    // this loop.
    for (const PlayerInfo& info : message.players)
        players_.push_back(NetPlayer{info.id, info.name, info.properties, info.id == localId_});
    roomProperties_ = message.properties;
    nextViewSend_ = LocalTime();
    Notify([](NetListener& l) { l.OnJoinedRoom(); });
    // Tested after OnJoinedRoom on purpose: if that callback leaves the room, the properties are
    // already cleared and this report is skipped.
    if (!roomProperties_.empty()) {
        const NetProperties all = roomProperties_;
        Notify([&](NetListener& l) { l.OnRoomPropertiesChanged(all); });
    }
}

// Leaves state_ alone; each caller sets the state that fits.
void NetClient::ClearRoom() {
    roomName_.clear();
    localId_ = 0;
    masterId_ = 0;
    players_.clear();
    roomProperties_.clear();
    objects_.clear();
    viewWriters_.clear();
}

void NetClient::Later(std::function<void(NetListener&)> notification) {
    later_.push_back(std::move(notification));
}

void NetClient::Notify(const std::function<void(NetListener&)>& notification) {
    if (listener_) notification(*listener_);
}

// Reports directly instead of queuing, because it runs inside Service. The transport is released
// first, so the callback already finds the client disconnected.
void NetClient::Lost(const std::string& reason) {
    transport_.reset();
    ClearRoom();
    state_ = State::Disconnected;
    Notify([&](NetListener& l) { l.OnDisconnected(reason); });
}

// Pings every 0.03 s until eight samples are in, then once a second. The count is of answers, so
// lost probes prolong the quick series.
void NetClient::SendPings(double now) {
    if (now < nextPing_) return;
    nextPing_ =
        now + (clockSync_.SampleCount() < kQuickProbes ? kQuickProbeInterval : kProbeInterval);
    Send(PingMessage{now}, Channel::Unreliable);
}

// Sends the state of every view that has a writer, at a shared pace.
void NetClient::SendViews(double now) {
    if (!InRoom() || viewWriters_.empty() || now < nextViewSend_) return;
    // The rate is held between 10 and 20 per second, so a sendRate of 5 gives 0.1 s between rounds
    // and 60 gives 0.05 s.
    nextViewSend_ = now + 1.0 / std::clamp(sendRate, 10.0, 20.0);
    for (const auto& [viewId, writer] : viewWriters_) {
        ByteWriter state;
        writer(state);
        if (!state.Ok()) {
            engine::Log::Errorf("net: state of view {} not sent: {}", viewId, state.Error());
            // A writer that overruns its limits skips only its own view for this round.
            continue;
        }
        Send(ViewStateRequestMessage{viewId, state.Take()}, Channel::Unreliable);
    }
}

NetPlayer* NetClient::Player(std::int32_t id) {
    const auto it =
        std::find_if(players_.begin(), players_.end(), [&](NetPlayer& p) { return p.id == id; });
    return it == players_.end() ? nullptr : &*it;
}

}  // namespace platform::net

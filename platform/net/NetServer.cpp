/*
 * Runs the server side of rooms from one repeatedly called Service(): it polls the transport,
 * turns events into session changes, decodes packets and passes room messages to the Room the
 * session is in. A connection must send its hello before anything else counts, then join a room
 * before a deadline. Sessions point at rooms that rooms_ owns, and a room is erased when its last
 * player leaves. Handlers share now_, read once per poll, and bad input ends in Reject, which
 * keeps the connection, or Refuse, which ends it and erases its session.
 */
#include "platform/net/NetServer.h"

#include "engine/core/Log.h"
#include "platform/net/MessageCodec.h"
#include "platform/net/Overloaded.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform::net {
namespace {

// Idle connections are looked for this often.
constexpr double kIdleCheckInterval = 0.25;
// One answer of each refusal code per connection in this many seconds, so a flood of bad
// requests cannot be turned into a flood of answers.
constexpr double kAnswerInterval = 1.0;

// Zero or a negative request means no preference and gets the cap. With a cap of 10, 0 gives 10, 4
// gives 4 and 50 gives 10.
int ClampPlayers(int requested, int cap) {
    return requested <= 0 ? cap : std::min(requested, cap);
}

/// The refusal code of a client message that did not decode, from its kind and fault.
RefusalCode CodeOfUndecodable(std::size_t kind, ByteReader::Fault fault) {
    // Only these two faults can earn a more specific code. TooLong becomes BadRoomName in a named
    // join, BadName in a rename and ValueTooLong elsewhere; a BadName fault in other kinds of
    // message falls back to Malformed.
    if (fault != ByteReader::Fault::TooLong && fault != ByteReader::Fault::BadName)
        return RefusalCode::Malformed;
    if (kind == MessageCodec::KindOf<ClientMessage, JoinNamedMessage>())
        return RefusalCode::BadRoomName;
    if (kind == MessageCodec::KindOf<ClientMessage, SetPlayerNameMessage>())
        return RefusalCode::BadName;
    return fault == ByteReader::Fault::TooLong ? RefusalCode::ValueTooLong : RefusalCode::Malformed;
}

}  // namespace

NetServer::NetServer(ServerTransport& transport, NetServerSettings settings,
                     std::function<double()> clock)
    : transport_(transport), settings_(settings), clock_(std::move(clock)) {
    // This value later caps every room opened here, so it is forced into the protocol's range: a
    // setting of 0 becomes 1 and 50 becomes 10.
    settings_.maxPlayersPerRoom =
        std::clamp(settings_.maxPlayersPerRoom, 1, NetLimits::kMaxPlayersPerRoom);
    if (!clock_) {
        clock_ = [] {
            return std::chrono::duration<double>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
}

void NetServer::Service(int waitMs) {
    // Wait on the socket until something arrives or the next send is due, then take everything
    // that arrived at once. Right after a busy read the next one waits for a short batch to
    // gather: draining in bulk keeps the wire library from walking every peer for each packet.
    const double sinceRead = Now() - now_;
    // For example, with a batchInterval of 0.005 and a busy read 0.002 seconds ago, this sleeps
    // the remaining 0.003. After an empty read it is skipped, as the poll below does the waiting.
    if (lastReadBusy_ && sinceRead < settings_.batchInterval)
        std::this_thread::sleep_for(
            std::chrono::duration<double>(settings_.batchInterval - sinceRead));
    const double due = unflushed_ ? std::min(nextFlush_, nextStateRelay_) : nextStateRelay_;
    // Rounded up to whole milliseconds, so 0.2 ms left waits 1 ms instead of spinning through
    // zero-length polls. A due time already past is negative and clamps to 0, and waitMs is the
    // upper bound.
    const double untilDue = std::ceil((due - Now()) * 1000.0);
    const int wait = static_cast<int>(std::clamp(untilDue, 0.0, std::max(0, waitMs) * 1.0));
    transport_.Recycle(events_);
    transport_.Poll(events_, wait);
    // Everything that arrived in one poll is handled at the time of the poll: the clock is
    // read once instead of for each message.
    now_ = Now();
    lastReadBusy_ = !events_.empty();
    for (const TransportEvent& event : events_) {
        switch (event.type) {
            case TransportEvent::Type::Connected:
                OnConnected(event.connection, event.address);
                break;
            case TransportEvent::Type::Disconnected:
                OnDisconnected(event.connection);
                break;
            case TransportEvent::Type::Received: {
                // Looked up for each packet because an earlier event of the same poll may have
                // refused the connection and erased its session; its remaining packets are then
                // ignored.
                const auto it = sessions_.find(event.connection);
                if (it != sessions_.end()) OnPacket(it->second, event);
                break;
            }
        }
    }
    // Handling events may have queued answers, so a flush is owed. The flag stays set across calls
    // until the flush interval lets it happen.
    unflushed_ = unflushed_ || !events_.empty();
    ExpireIdleConnections();
    if (now_ >= nextStateRelay_) {
        for (auto& [key, room] : rooms_) room->RelayViewStates();
        // Counted from now_ rather than from the missed due time, so a late call causes no burst
        // of catch-up relays. With an interval of 0.05, a relay due at 10.00 but run at 10.02 is
        // next due at 10.07.
        nextStateRelay_ = now_ + settings_.viewStateInterval;
        unflushed_ = true;
        // Makes the check below pass, so view states go out in this call instead of waiting for
        // flushInterval.
        nextFlush_ = now_;
    }
    if (!unflushed_ || now_ < nextFlush_) return;
    transport_.Flush();
    unflushed_ = false;
    nextFlush_ = now_ + settings_.flushInterval;
}

void NetServer::OnConnected(ConnectionId connection, const std::string& address) {
    // The second limiter gets a tenth of the normal rate: 50 messages per second gives 5. OnPacket
    // consults it only for reliable messages that the first limiter turned away.
    const double overrunRate = settings_.messagesPerSecond / 10.0;
    auto [it, added] = sessions_.insert_or_assign(
        connection, Session(connection, address, now_,
                            RateLimiter(settings_.messagesPerSecond, settings_.messageBurst),
                            RateLimiter(overrunRate, settings_.reliableOverrun)));
    // Lets the first answer of each code through even when the clock starts at 0, since 0 - (-1)
    // is not below the interval.
    it->second.lastAnswer.fill(-kAnswerInterval);
    // Wires without addresses (the in-process loopback) are not limited per address.
    std::size_t fromAddress = 0;
    if (!address.empty()) fromAddress = ++connectionsByAddress_[address];
    // The new session is already counted, so a limit of 100 admits 100 and refuses the 101st.
    // Refuse erases the session, so it must not be touched afterwards; the cleanup there also
    // takes back the address count.
    if (sessions_.size() > settings_.maxConnections) return Refuse(it->second, "server is full");
    // A limit of 0 turns the check per address off.
    if (settings_.maxConnectionsPerAddress > 0 && fromAddress > settings_.maxConnectionsPerAddress)
        Refuse(it->second, fmt::format("too many connections from {}", address));
}

// Reached both from transport events and from Refuse, so an unknown connection is ignored. The
// room is left first, with the reliable data the player never got, because Leave needs the session
// that is erased last.
void NetServer::OnDisconnected(ConnectionId connection) {
    const auto it = sessions_.find(connection);
    if (it == sessions_.end()) return;
    Leave(it->second, transport_.TakeUndelivered(connection));
    if (!it->second.address.empty() && --connectionsByAddress_[it->second.address] == 0)
        connectionsByAddress_.erase(it->second.address);
    sessions_.erase(it);
}

void NetServer::OnPacket(Session& session, const TransportEvent& event) {
    if (!session.limiter.Allow(now_)) {
        // A reliable request is a promise: it is still handled while the sender slows down, and
        // a sender that does not is disconnected with the reason rather than silently cut.
        if (event.channel == Channel::Unreliable)
            return Reject(session, {RefusalCode::SlowDown, "rate limit exceeded, message dropped"});
        if (!session.overrun.Allow(now_)) return Refuse(session, "sending too fast");
        // There is no return here on purpose: the sender is warned, but its reliable message is
        // still decoded and handled below.
        Reject(session, {RefusalCode::SlowDown, "rate limit exceeded, slow down"});
    }
    std::string error;
    ByteReader::Fault fault = ByteReader::Fault::None;
    const auto message = MessageCodec::DecodeClient(event.data, error, &fault);
    if (!message) return Undecodable(session, event, error, fault);
    Handle(session, *message);
}

void NetServer::Undecodable(Session& session, const TransportEvent& event, const std::string& error,
                            ByteReader::Fault fault) {
    // The first byte of a packet is its message kind. An empty packet has none, so the hello test
    // below checks for that separately and does not rely on the 0 used here.
    const std::size_t kind = event.data.empty() ? 0 : event.data[0];
    // Without a usable hello the connection cannot go on: say why at once instead of leaving
    // the client to wait for the hello deadline.
    if (!session.welcomed && !event.data.empty() &&
        kind == MessageCodec::KindOf<ClientMessage, HelloMessage>())
        return Refuse(session, "bad hello: " + error);
    Reject(session, {CodeOfUndecodable(kind, fault), error});
}

void NetServer::Handle(Session& session, const ClientMessage& message) {
    // Hello comes before the welcomed check because it is the message that sets that flag. The
    // empty HelloMessage case in the visitor below is therefore not reached, and kinds without a
    // case of their own go to InRoom.
    if (const auto* hello = std::get_if<HelloMessage>(&message)) return Hello(session, *hello);
    if (!session.welcomed)
        return Reject(session, {RefusalCode::BeforeHello, "message before hello"});
    std::visit(Overloaded{
                   [&](const HelloMessage&) {},
                   [&](const JoinRandomMessage& m) { JoinRandom(session, m); },
                   [&](const JoinNamedMessage& m) { JoinNamed(session, m); },
                   [&](const LeaveRoomMessage&) {
                       if (!session.room)
                           return Reject(session, {RefusalCode::NotInRoom, "leave outside a room"});
                       // Besides removing the player, this restarts the joinTimeout period, so a
                       // client that leaves must join another room in time or be disconnected.
                       Leave(session);
                       SendTo(session, MessageCodec::EncodeServer(LeftRoomMessage{}));
                   },
                   [&](const PingMessage& m) {
                       // Echoes the client's own timestamp beside the server time, which is that
                       // of the poll and not of this exact moment.
                       SendTo(session, MessageCodec::EncodeServer(PongMessage{m.clientTime, now_}),
                              Channel::Unreliable);
                   },
                   [&](const AcceptBatchesMessage&) {
                       // Kept in the session for rooms entered later, and also passed to the
                       // current room, since the message may arrive before or after joining.
                       session.takesBatches = true;
                       if (session.room) session.room->TakeBatches(session.playerId);
                   },
                   [&](const auto&) {
                       if (const auto refusal = InRoom(session, message)) Reject(session, *refusal);
                   },
               },
               message);
}

void NetServer::Hello(Session& session, const HelloMessage& message) {
    // A repeated hello is only rejected, so version and name stay as first given, while a wrong
    // protocol version ends the connection.
    if (session.welcomed) return Reject(session, {RefusalCode::SecondHello, "second hello"});
    if (message.protocol != NetLimits::kProtocolVersion) {
        return Refuse(session, fmt::format("wrong protocol version {}: this server speaks {}",
                                           message.protocol, NetLimits::kProtocolVersion));
    }
    session.welcomed = true;
    // Starts the joinTimeout period that ExpireIdleConnections measures.
    session.outsideSince = now_;
    session.version = message.version;
    session.name = message.name;
    SendTo(session, MessageCodec::EncodeServer(WelcomeMessage{now_}));
    SendTo(session, MessageCodec::EncodeServer(BatchesOfferedMessage{}));
}

void NetServer::JoinRandom(Session& session, const JoinRandomMessage& message) {
    if (session.room) return Reject(session, {RefusalCode::AlreadyInRoom, "join while in a room"});
    // Takes the first room of the same version that can admit a player; the requested maxPlayers
    // matters only when a new room is opened.
    for (auto& [key, room] : rooms_) {
        if (key.first == session.version && room->CanAdmit()) return Enter(session, *room);
    }
    std::string name;
    // Players may have taken such a name through a named join. If the counter is at 4 and room-5
    // exists, the loop goes on to room-6.
    do {
        name = fmt::format("room-{}", ++roomsCreated_);
    } while (rooms_.contains({session.version, name}));
    if (const auto denied = RoomDenied(session)) return JoinFailed(session, *denied);
    Enter(session, *OpenRoom(session, name, message.maxPlayers));
}

void NetServer::JoinNamed(Session& session, const JoinNamedMessage& message) {
    if (session.room) return Reject(session, {RefusalCode::AlreadyInRoom, "join while in a room"});
    // The mode is a raw byte from the wire and is checked before the cast. The bound relies on
    // JoinOnly being the highest JoinMode, so a mode added after it must move this check.
    if (message.mode > static_cast<std::uint8_t>(JoinMode::JoinOnly))
        return Reject(session,
                      {RefusalCode::Malformed, fmt::format("unknown join mode {}", message.mode)});
    const auto mode = static_cast<JoinMode>(message.mode);
    // The version is part of the key, so equal names in two game versions are two separate rooms.
    const auto it = rooms_.find({session.version, message.room});
    if (it != rooms_.end()) {
        if (mode == JoinMode::CreateOnly) return JoinFailed(session, "room exists");
        if (!it->second->CanAdmit()) return JoinFailed(session, "room full");
        return Enter(session, *it->second);
    }
    if (mode == JoinMode::JoinOnly) return JoinFailed(session, "no such room");
    // Checked only when a room would be opened, so existing rooms can still be joined when the
    // room limits are reached.
    if (const auto denied = RoomDenied(session)) return JoinFailed(session, *denied);
    Enter(session, *OpenRoom(session, message.room, message.maxPlayers));
}

// Returns nothing when the room accepted the message, otherwise the refusal that Handle passes to
// Reject.
std::optional<Refusal> NetServer::InRoom(Session& session, const ClientMessage& message) {
    if (!session.room) return Refusal{RefusalCode::NotInRoom, "room message outside a room"};
    Room& room = *session.room;
    const std::int32_t id = session.playerId;
    return std::visit(
        Overloaded{
            [&](const SetRoomPropertyMessage& m) { return room.SetRoomProperty(id, m); },
            [&](const SetPlayerPropertyMessage& m) { return room.SetPlayerProperty(id, m); },
            [&](const SetPlayerNameMessage& m) {
                // The session keeps the name too, because Enter hands it to the next room the
                // player joins.
                session.name = m.name;
                return room.SetPlayerName(id, m);
            },
            [&](const RpcRequestMessage& m) { return room.Rpc(id, m); },
            [&](const InstantiateRequestMessage& m) { return room.Instantiate(id, m); },
            [&](const DestroyRequestMessage& m) { return room.Destroy(id, m); },
            [&](const ViewStateRequestMessage& m) { return room.ViewState(id, m, now_); },
            [&](const auto&) {
                return std::optional<Refusal>(
                    Refusal{RefusalCode::Malformed, "not a room message"});
            },
        },
        message);
}

std::optional<std::string> NetServer::RoomDenied(const Session& session) const {
    if (static_cast<int>(rooms_.size()) >= settings_.maxRooms) return "server is full";
    // At least one room per version, however small the share: 100 rooms at 0.25 allow 25, while 3
    // rooms at 0.25 floor to 0 and are raised to 1.
    const int versionShare = std::max(
        1, static_cast<int>(std::floor(settings_.maxRooms * settings_.maxRoomShareOfVersion)));
    int ofVersion = 0;
    // Keys sort by version and then name, so the rooms of one version are neighbours: start at the
    // lowest possible name and stop at the first other version.
    for (auto it = rooms_.lower_bound({session.version, std::string()});
         it != rooms_.end() && it->first.first == session.version; ++it)
        ++ofVersion;
    if (ofVersion >= versionShare) return "server is full for this game version";
    const auto opened = roomsByAddress_.find(session.address);
    if (settings_.maxRoomsPerAddress > 0 && !session.address.empty() &&
        opened != roomsByAddress_.end() && opened->second >= settings_.maxRoomsPerAddress)
        return "too many rooms opened from your address";
    return std::nullopt;
}

// Expects that RoomDenied has passed and the name is free. The returned pointer stays valid while
// rooms_ holds the room, because the room itself lives on the heap.
Room* NetServer::OpenRoom(const Session& session, const std::string& name, int maxPlayers) {
    auto room = std::make_unique<Room>(transport_, session.version, name,
                                       ClampPlayers(maxPlayers, settings_.maxPlayersPerRoom));
    room->maxBufferedPerPlayer = settings_.maxBufferedPerPlayer;
    room->masterProperties = settings_.masterRoomProperties;
    // Remembered so that closing the room lowers the count of the address that opened it, whoever
    // leaves last.
    room->openedFrom = session.address;
    if (!session.address.empty()) ++roomsByAddress_[session.address];
    Room* result = room.get();
    rooms_.emplace(RoomKey{session.version, name}, std::move(room));
    engine::Log::Debug(fmt::format("net: opened room {} ({})", name, session.version));
    return result;
}

void NetServer::Enter(Session& session, Room& room) {
    session.room = &room;
    session.playerId = room.Add(session.connection, session.name, session.takesBatches);
}

// Does nothing outside a room, so disconnecting can call it unconditionally. The session's pointer
// is cleared before the room may be erased; an empty room has no other session pointing at it.
void NetServer::Leave(Session& session, const std::vector<std::vector<std::uint8_t>>& undelivered) {
    if (!session.room) return;
    Room& room = *session.room;
    room.Remove(session.playerId, undelivered);
    session.room = nullptr;
    session.playerId = 0;
    session.outsideSince = now_;
    if (!room.Empty()) return;
    engine::Log::Debug(fmt::format("net: closed room {} ({})", room.Name(), room.Version()));
    const auto opened = roomsByAddress_.find(room.openedFrom);
    if (opened != roomsByAddress_.end() && --opened->second <= 0) roomsByAddress_.erase(opened);
    // Must come last, as it destroys the room that the log line and the address count above still
    // read.
    rooms_.erase({room.Version(), room.Name()});
}

// The connection stays open and outsideSince is untouched, so a failed join does not extend the
// time allowed for getting into a room.
void NetServer::JoinFailed(Session& session, const std::string& reason) {
    SendTo(session, MessageCodec::EncodeServer(JoinFailedMessage{reason}));
}

// Destroys the session, so callers return at once and use no reference to it. The reason is sent
// before the disconnect, and OnDisconnected is called directly; a later transport event for the
// same connection finds nothing to do.
void NetServer::Refuse(Session& session, const std::string& reason) {
    engine::Log::Infof("net: refused connection {}: {}", session.connection, reason);
    SendTo(session,
           MessageCodec::EncodeServer(RefusedMessage{reason.substr(0, NetLimits::kMaxReason)}));
    transport_.Disconnect(session.connection);
    OnDisconnected(session.connection);
}

void NetServer::Reject(Session& session, const Refusal& refusal) {
    Drop(session, refusal.reason);
    double& last = session.lastAnswer[static_cast<std::size_t>(refusal.code)];
    // A suppressed answer does not move the timestamp, so steady bad input still gets one answer
    // per interval: with faults at 5.0, 5.4 and 6.0, the first and last are answered. Each code
    // has its own slot.
    if (now_ - last < kAnswerInterval) return;
    last = now_;
    SendTo(session, MessageCodec::EncodeServer(
                        RequestRefusedMessage{static_cast<std::uint8_t>(refusal.code),
                                              refusal.reason.substr(0, NetLimits::kMaxReason)}));
}

void NetServer::Drop(Session& session, std::string_view reason) {
    ++session.drops;
    if (session.drops <= settings_.dropsLoggedInFull) {
        engine::Log::Warningf("net: dropped message from connection {}: {}", session.connection,
                              reason);
        session.lastDropLog = now_;
        return;
    }
    // Past the full-log allowance, drops are counted and summed up in one line at most once a
    // second. With an allowance of 5, the sixth drop within a second of the fifth is only counted.
    ++session.unloggedDrops;
    if (now_ - session.lastDropLog < 1.0) return;
    engine::Log::Warningf("net: dropped {} more messages from connection {}, the last: {}",
                          session.unloggedDrops, session.connection, reason);
    session.unloggedDrops = 0;
    session.lastDropLog = now_;
}

void NetServer::SendTo(const Session& session, const std::vector<std::uint8_t>& packet,
                       Channel channel) {
    transport_.Send(session.connection, channel, packet);
}

void NetServer::ExpireIdleConnections() {
    if (now_ < nextExpiryCheck_) return;
    nextExpiryCheck_ = now_ + kIdleCheckInterval;
    // Collected first and refused afterwards, because Refuse erases from sessions_ and would break
    // the loop over it.
    std::vector<std::pair<ConnectionId, const char*>> idle;
    for (const auto& [id, session] : sessions_) {
        // Before the hello the time runs from connecting, afterwards from the last moment outside
        // a room began. Sessions in a room do not expire here.
        if (!session.welcomed && now_ - session.connectedAt > settings_.helloTimeout)
            idle.emplace_back(id, "no hello in time");
        else if (session.welcomed && !session.room &&
                 now_ - session.outsideSince > settings_.joinTimeout)
            idle.emplace_back(id, "no room joined in time");
    }
    // In the order the connections came, whatever order the table keeps them in.
    std::sort(idle.begin(), idle.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each id occurs once and Refuse erases only that session, so the lookups for the remaining
    // ids still succeed.
    for (const auto& [id, reason] : idle) Refuse(sessions_.at(id), reason);
}

}  // namespace platform::net

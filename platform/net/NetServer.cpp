#include "platform/net/NetServer.h"

#include "engine/core/Log.h"
#include "platform/net/MessageCodec.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::net {
namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

int ClampPlayers(int requested, int cap) {
    return requested <= 0 ? cap : std::min(requested, cap);
}

}  // namespace

NetServer::NetServer(ServerTransport& transport, NetServerSettings settings,
                     std::function<double()> clock)
    : transport_(transport), settings_(settings), clock_(std::move(clock)) {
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
    // Work in ticks: sleep until the next send is due, then take everything that arrived at
    // once. Nothing would leave before that send anyway, and draining in bulk keeps the wire
    // library from walking every peer for each single packet.
    const double untilDue = std::min(nextFlush_, nextStateRelay_) - Now();
    const double wait = std::clamp(untilDue, 0.0, std::max(0, waitMs) / 1000.0);
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    events_.clear();
    transport_.Poll(events_, 0);
    for (const TransportEvent& event : events_) {
        switch (event.type) {
            case TransportEvent::Type::Connected:
                OnConnected(event.connection);
                break;
            case TransportEvent::Type::Disconnected:
                OnDisconnected(event.connection);
                break;
            case TransportEvent::Type::Received: {
                const auto it = sessions_.find(event.connection);
                if (it != sessions_.end()) OnPacket(it->second, event);
                break;
            }
        }
    }
    ExpireSilentConnections();
    const double now = Now();
    if (now >= nextStateRelay_) {
        for (auto& [key, room] : rooms_) room->RelayViewStates();
        nextStateRelay_ = now + settings_.viewStateInterval;
        nextFlush_ = now;
    }
    if (now < nextFlush_) return;
    transport_.Flush();
    nextFlush_ = now + settings_.flushInterval;
}

void NetServer::OnConnected(ConnectionId connection) {
    auto [it, added] = sessions_.insert_or_assign(
        connection, Session(connection, Now(),
                            RateLimiter(settings_.messagesPerSecond, settings_.messageBurst)));
    if (sessions_.size() > settings_.maxConnections) Refuse(it->second, "server is full");
}

void NetServer::OnDisconnected(ConnectionId connection) {
    const auto it = sessions_.find(connection);
    if (it == sessions_.end()) return;
    Leave(it->second);
    sessions_.erase(it);
}

void NetServer::OnPacket(Session& session, const TransportEvent& event) {
    if (!session.limiter.Allow(Now())) return Drop(session, "rate limit exceeded");
    std::string error;
    const auto message = MessageCodec::DecodeClient(event.data, error);
    if (!message) return Drop(session, error);
    Handle(session, *message);
}

void NetServer::Handle(Session& session, const ClientMessage& message) {
    if (const auto* hello = std::get_if<HelloMessage>(&message)) return Hello(session, *hello);
    if (!session.welcomed) return Drop(session, "message before hello");
    std::visit(Overloaded{
                   [&](const HelloMessage&) {},
                   [&](const JoinRandomMessage& m) { JoinRandom(session, m); },
                   [&](const JoinNamedMessage& m) { JoinNamed(session, m); },
                   [&](const LeaveRoomMessage&) {
                       if (!session.room) return Drop(session, "leave outside a room");
                       Leave(session);
                       SendTo(session, MessageCodec::EncodeServer(LeftRoomMessage{}));
                   },
                   [&](const PingMessage& m) {
                       SendTo(session, MessageCodec::EncodeServer(PongMessage{m.clientTime, Now()}),
                              Channel::Unreliable);
                   },
                   [&](const auto&) {
                       const std::string refusal = InRoom(session, message);
                       if (!refusal.empty()) Drop(session, refusal);
                   },
               },
               message);
}

void NetServer::Hello(Session& session, const HelloMessage& message) {
    if (session.welcomed) return Drop(session, "second hello");
    if (message.protocol != NetLimits::kProtocolVersion) {
        return Refuse(session, fmt::format("wrong protocol version {}: this server speaks {}",
                                           message.protocol, NetLimits::kProtocolVersion));
    }
    session.welcomed = true;
    session.version = message.version;
    session.name = message.name;
    SendTo(session, MessageCodec::EncodeServer(WelcomeMessage{Now()}));
}

void NetServer::JoinRandom(Session& session, const JoinRandomMessage& message) {
    if (session.room) return Drop(session, "join while in a room");
    for (auto& [key, room] : rooms_) {
        if (key.first == session.version && room->CanAdmit()) return Enter(session, *room);
    }
    std::string name;
    do {
        name = fmt::format("room-{}", ++roomsCreated_);
    } while (rooms_.contains({session.version, name}));
    Room* room = OpenRoom(session.version, name, message.maxPlayers);
    if (!room) return JoinFailed(session, "server is full");
    Enter(session, *room);
}

void NetServer::JoinNamed(Session& session, const JoinNamedMessage& message) {
    if (session.room) return Drop(session, "join while in a room");
    if (message.mode > static_cast<std::uint8_t>(JoinMode::JoinOnly))
        return Drop(session, fmt::format("unknown join mode {}", message.mode));
    const auto mode = static_cast<JoinMode>(message.mode);
    const auto it = rooms_.find({session.version, message.room});
    if (it != rooms_.end()) {
        if (mode == JoinMode::CreateOnly) return JoinFailed(session, "room exists");
        if (!it->second->CanAdmit()) return JoinFailed(session, "room full");
        return Enter(session, *it->second);
    }
    if (mode == JoinMode::JoinOnly) return JoinFailed(session, "no such room");
    Room* room = OpenRoom(session.version, message.room, message.maxPlayers);
    if (!room) return JoinFailed(session, "server is full");
    Enter(session, *room);
}

std::string NetServer::InRoom(Session& session, const ClientMessage& message) {
    if (!session.room) return "room message outside a room";
    Room& room = *session.room;
    const std::int32_t id = session.playerId;
    return std::visit(
        Overloaded{
            [&](const SetRoomPropertyMessage& m) { return room.SetRoomProperty(id, m); },
            [&](const SetPlayerPropertyMessage& m) { return room.SetPlayerProperty(id, m); },
            [&](const SetPlayerNameMessage& m) {
                session.name = m.name;
                return room.SetPlayerName(id, m);
            },
            [&](const RpcRequestMessage& m) { return room.Rpc(id, m); },
            [&](const InstantiateRequestMessage& m) { return room.Instantiate(id, m); },
            [&](const DestroyRequestMessage& m) { return room.Destroy(id, m); },
            [&](const ViewStateRequestMessage& m) { return room.ViewState(id, m, Now()); },
            [&](const auto&) { return std::string("not a room message"); },
        },
        message);
}

Room* NetServer::OpenRoom(const std::string& version, const std::string& name, int maxPlayers) {
    if (static_cast<int>(rooms_.size()) >= settings_.maxRooms) return nullptr;
    auto room = std::make_unique<Room>(transport_, version, name,
                                       ClampPlayers(maxPlayers, settings_.maxPlayersPerRoom));
    room->maxBufferedPerPlayer = settings_.maxBufferedPerPlayer;
    Room* result = room.get();
    rooms_.emplace(RoomKey{version, name}, std::move(room));
    engine::Log::Debug(fmt::format("net: opened room {} ({})", name, version));
    return result;
}

void NetServer::Enter(Session& session, Room& room) {
    session.room = &room;
    session.playerId = room.Add(session.connection, session.name);
}

void NetServer::Leave(Session& session) {
    if (!session.room) return;
    Room& room = *session.room;
    room.Remove(session.playerId);
    session.room = nullptr;
    session.playerId = 0;
    if (!room.Empty()) return;
    engine::Log::Debug(fmt::format("net: closed room {} ({})", room.Name(), room.Version()));
    rooms_.erase({room.Version(), room.Name()});
}

void NetServer::JoinFailed(Session& session, const std::string& reason) {
    SendTo(session, MessageCodec::EncodeServer(JoinFailedMessage{reason}));
}

void NetServer::Refuse(Session& session, const std::string& reason) {
    engine::Log::Infof("net: refused connection {}: {}", session.connection, reason);
    SendTo(session, MessageCodec::EncodeServer(RefusedMessage{reason}));
    transport_.Disconnect(session.connection);
    Leave(session);
    sessions_.erase(session.connection);
}

void NetServer::Drop(Session& session, std::string_view reason) {
    ++session.drops;
    const double now = Now();
    if (session.drops <= settings_.dropsLoggedInFull) {
        engine::Log::Warningf("net: dropped message from connection {}: {}", session.connection,
                              reason);
        session.lastDropLog = now;
        return;
    }
    ++session.unloggedDrops;
    if (now - session.lastDropLog < 1.0) return;
    engine::Log::Warningf("net: dropped {} more messages from connection {}, the last: {}",
                          session.unloggedDrops, session.connection, reason);
    session.unloggedDrops = 0;
    session.lastDropLog = now;
}

void NetServer::SendTo(const Session& session, const std::vector<std::uint8_t>& packet,
                       Channel channel) {
    transport_.Send(session.connection, channel, packet);
}

void NetServer::ExpireSilentConnections() {
    const double now = Now();
    if (now < nextExpiryCheck_) return;
    nextExpiryCheck_ = now + 1.0;
    std::vector<ConnectionId> silent;
    for (const auto& [id, session] : sessions_)
        if (!session.welcomed && now - session.connectedAt > settings_.helloTimeout)
            silent.push_back(id);
    for (ConnectionId id : silent) Refuse(sessions_.at(id), "no hello in time");
}

}  // namespace platform::net

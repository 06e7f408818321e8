#pragma once

#include "platform/net/ByteReader.h"
#include "platform/net/Messages.h"
#include "platform/net/NetServerSettings.h"
#include "platform/net/RateLimiter.h"
#include "platform/net/Refusal.h"
#include "platform/net/Room.h"
#include "platform/net/ServerTransport.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::net {

/// The room server: checks every message of every connection, matches clients of the same game
/// version into rooms and lets the rooms relay. It knows nothing of the wire below it, so the
/// same logic runs over the in-process loopback and over UDP.
class NetServer {
public:
    /// A server on transport with settings and a clock in seconds (the steady clock when empty).
    NetServer(ServerTransport& transport, NetServerSettings settings = {},
              std::function<double()> clock = {});

    /// Waits on the transport up to waitMs, or less when a send is due sooner, handles
    /// everything that arrived, then relays held view states and flushes when their intervals
    /// have passed.
    void Service(int waitMs = 0);
    /// The server clock in seconds, which clients synchronise to.
    double Now() const { return clock_(); }
    /// Rooms open now.
    std::size_t RoomCount() const { return rooms_.size(); }
    /// Connections now.
    std::size_t ConnectionCount() const { return sessions_.size(); }

private:
    struct Session {
        Session(ConnectionId id, std::string from, double now, RateLimiter rateLimiter,
                RateLimiter overrunLimiter)
            : connection(id),
              address(std::move(from)),
              connectedAt(now),
              limiter(rateLimiter),
              overrun(overrunLimiter) {}
        ConnectionId connection = 0;
        std::string address;
        double connectedAt = 0.0;
        double outsideSince = 0.0;
        bool welcomed = false;
        bool takesBatches = false;
        std::string version;
        std::string name;
        Room* room = nullptr;
        std::int32_t playerId = 0;
        RateLimiter limiter;
        RateLimiter overrun;
        std::array<double, static_cast<std::size_t>(RefusalCode::Count)> lastAnswer{};
        int drops = 0;
        int unloggedDrops = 0;
        double lastDropLog = 0.0;
    };
    using RoomKey = std::pair<std::string, std::string>;

    void OnConnected(ConnectionId connection, const std::string& address);
    void OnDisconnected(ConnectionId connection);
    void OnPacket(Session& session, const TransportEvent& event);
    void Undecodable(Session& session, const TransportEvent& event, const std::string& error,
                     ByteReader::Fault fault);
    void Handle(Session& session, const ClientMessage& message);
    void Hello(Session& session, const HelloMessage& message);
    void JoinRandom(Session& session, const JoinRandomMessage& message);
    void JoinNamed(Session& session, const JoinNamedMessage& message);
    std::optional<Refusal> InRoom(Session& session, const ClientMessage& message);
    std::optional<std::string> RoomDenied(const Session& session) const;
    Room* OpenRoom(const Session& session, const std::string& name, int maxPlayers);
    void Enter(Session& session, Room& room);
    void Leave(Session& session, const std::vector<std::vector<std::uint8_t>>& undelivered = {});
    void JoinFailed(Session& session, const std::string& reason);
    void Refuse(Session& session, const std::string& reason);
    void Reject(Session& session, const Refusal& refusal);
    void Drop(Session& session, std::string_view reason);
    void SendTo(const Session& session, const std::vector<std::uint8_t>& packet,
                Channel channel = Channel::Reliable);
    void ExpireIdleConnections();

    ServerTransport& transport_;
    NetServerSettings settings_;
    std::function<double()> clock_;
    // Looked up for every packet: hashed, as a tree of a thousand sessions cost a cache miss at
    // each of its levels.
    std::unordered_map<ConnectionId, Session> sessions_;
    std::map<RoomKey, std::unique_ptr<Room>> rooms_;
    std::map<std::string, std::size_t> connectionsByAddress_;
    std::map<std::string, int> roomsByAddress_;
    std::uint64_t roomsCreated_ = 0;
    double nextExpiryCheck_ = 0.0;
    double nextFlush_ = 0.0;
    double nextStateRelay_ = 0.0;
    bool unflushed_ = false;
    // The clock at the last poll, whose events are being handled.
    double now_ = 0.0;
    bool lastReadBusy_ = false;
    std::vector<TransportEvent> events_;
};

}  // namespace platform::net

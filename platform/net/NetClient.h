#pragma once

#include "platform/net/ByteWriter.h"
#include "platform/net/ClientTransport.h"
#include "platform/net/ClockSync.h"
#include "platform/net/Messages.h"
#include "platform/net/NetListener.h"
#include "platform/net/NetObject.h"
#include "platform/net/NetPlayer.h"
#include "platform/net/RpcTarget.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

/// A game's connection to the room server. Requests are sent at once; everything that comes
/// back (and the client's own "all" calls, instantiations and destructions) reaches the listener
/// only from Service(), which the game calls between frames on its main thread.
class NetClient {
public:
    /// Where the client is in its life.
    enum class State { Disconnected, Connecting, Connected, Joining, InRoom, Leaving };

    /// A client with a clock in seconds (the steady clock when empty).
    explicit NetClient(std::function<double()> clock = {});
    ~NetClient();
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    /// View states sent per second for every view with a writer (10 to 20).
    double sendRate = 15.0;

    /// Where notifications go (may be null); it must outlive the client or be reset first.
    void SetListener(NetListener* listener) { listener_ = listener; }
    /// Connects over transport, introducing the client with its game version (only clients of
    /// the same version meet) and display name; false when the strings are unusable.
    bool Connect(std::unique_ptr<ClientTransport> transport, const std::string& version,
                 const std::string& displayName);
    /// Connects to a room server over UDP.
    bool Connect(const std::string& host, std::uint16_t port, const std::string& version,
                 const std::string& displayName);
    /// Closes the connection; OnDisconnected follows from the next Service().
    void Disconnect();

    /// Joins any room of the same version with space; the server creates one when none has.
    void JoinRandomRoom(int maxPlayers = NetLimits::kMaxPlayersPerRoom);
    /// Joins the named room, creating it for maxPlayers players when it does not exist.
    void JoinOrCreateRoom(const std::string& name, int maxPlayers = NetLimits::kMaxPlayersPerRoom);
    /// Creates the named room; fails when it exists.
    void CreateRoom(const std::string& name, int maxPlayers = NetLimits::kMaxPlayersPerRoom);
    /// Leaves the room; OnLeftRoom follows.
    void LeaveRoom();

    /// Sets a room property for everyone (the server's order decides between writers).
    void SetRoomProperty(const std::string& key, const NetValue& value);
    /// Sets a property of the local player for everyone.
    void SetLocalPlayerProperty(const std::string& key, const NetValue& value);
    /// Changes the local player's display name for everyone.
    void SetLocalPlayerName(const std::string& name);
    /// Calls method on the copies of view for target; a buffered call is kept by the room and
    /// replayed in order to later joiners until its sender leaves (not for the master target).
    void Rpc(std::int32_t viewId, const std::string& method, RpcTarget target,
             const std::vector<NetValue>& args, bool buffered = false);
    /// Creates a networked object owned by the local player on every client, later joiners
    /// included; returns its view id (0 when not in a room or out of ids).
    std::int32_t Instantiate(const std::string& prefab, const glm::vec3& position,
                             const glm::quat& rotation);
    /// Destroys a networked object of the local player everywhere.
    void Destroy(std::int32_t viewId);
    /// Registers what writes a view's state, sent unreliably sendRate times a second.
    void SetViewWriter(std::int32_t viewId, std::function<void(ByteWriter&)> writer);
    /// Stops sending a view's state.
    void ClearViewWriter(std::int32_t viewId) { viewWriters_.erase(viewId); }

    /// Pumps the transport and delivers every pending notification.
    void Service();

    /// The server clock in seconds, corrected for the measured offset; 0 before it is known.
    double ServerTime() const;
    /// Whether the server clock is known.
    bool ClockSynced() const { return clockSync_.Synced(); }
    /// Shortest measured round trip to the server, in seconds.
    double RoundTrip() const { return clockSync_.RoundTrip(); }
    /// Where the client is.
    State GetState() const { return state_; }
    /// Whether the server accepted the client (also while in a room).
    bool IsConnected() const {
        return state_ != State::Disconnected && state_ != State::Connecting;
    }
    /// Whether the client is in a room.
    bool InRoom() const { return state_ == State::InRoom; }
    /// Whether the local player is the room's master client.
    bool IsMasterClient() const { return InRoom() && masterId_ == localId_; }
    /// Id of the master client (0 outside rooms).
    std::int32_t MasterClientId() const { return masterId_; }
    /// Players of the room in joining order.
    const std::vector<NetPlayer>& Players() const { return players_; }
    /// The local player; null outside rooms.
    const NetPlayer* LocalPlayer() const { return FindPlayer(localId_); }
    /// A player of the room by id; null when absent.
    const NetPlayer* FindPlayer(std::int32_t id) const;
    /// Properties of the room.
    const NetProperties& RoomProperties() const { return roomProperties_; }
    /// Name of the room.
    const std::string& RoomName() const { return roomName_; }
    /// Networked objects of the room by view id.
    const std::map<std::int32_t, NetObject>& Objects() const { return objects_; }
    /// Whether the local player owns view (scene views belong to the master client).
    bool IsMine(std::int32_t viewId) const;

private:
    template <class M>
    bool Send(const M& message, Channel channel = Channel::Reliable);
    void Handle(const ServerMessage& message);
    void HandleRoomMessage(const ServerMessage& message);
    void ViewState(const ViewStateEventMessage& message);
    void Joined(const JoinedRoomMessage& message);
    void ClearRoom();
    void Later(std::function<void(NetListener&)> notification);
    void Notify(const std::function<void(NetListener&)>& notification);
    void Lost(const std::string& reason);
    void SendPings(double now);
    void SendViews(double now);
    NetPlayer* Player(std::int32_t id);
    double LocalTime() const { return clock_(); }

    std::function<double()> clock_;
    std::unique_ptr<ClientTransport> transport_;
    NetListener* listener_ = nullptr;
    State state_ = State::Disconnected;
    std::string version_;
    std::string name_;
    std::string refusal_;
    std::string roomName_;
    std::int32_t localId_ = 0;
    std::int32_t masterId_ = 0;
    std::vector<NetPlayer> players_;
    NetProperties roomProperties_;
    std::map<std::int32_t, NetObject> objects_;
    std::map<std::int32_t, std::function<void(ByteWriter&)>> viewWriters_;
    std::deque<std::function<void(NetListener&)>> later_;
    ClockSync clockSync_;
    double nextPing_ = 0.0;
    double nextViewSend_ = 0.0;
    std::vector<TransportEvent> events_;
};

}  // namespace platform::net

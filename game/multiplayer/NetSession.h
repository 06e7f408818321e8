#pragma once

#include "platform/net/NetListener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace platform::net {
class ClientTransport;
class NetClient;
}  // namespace platform::net

namespace game {

/// The game's one connection to the room server, an engine service for the life of the
/// process. The frame loop delivers its notifications and remote calls between frames to every
/// subscribed listener; a connection lost after it was made sends the player back to the menu.
class NetSession : public platform::net::NetListener {
public:
    /// Scene the player returns to when the connection is lost.
    static constexpr const char* MenuScene = "DavIruStart";

    /// A session that loads the menu through scenes when the connection is lost.
    explicit NetSession(engine::SceneManager& scenes);
    ~NetSession() override;

    /// Where the room server is (the runner's --server option).
    void SetServer(std::string host, std::uint16_t port);
    /// Makes the transports of later connections (tests use the loopback network); UDP when unset.
    void SetTransportFactory(std::function<std::unique_ptr<platform::net::ClientTransport>()> make);
    /// Connects with a game version and display name; false when the strings are unusable.
    bool Connect(const std::string& version, const std::string& displayName);
    /// Leaves the room and disconnects on the player's wish (no lost-connection message).
    void Disconnect();
    /// The client; requests go straight to it.
    platform::net::NetClient& client() { return *client_; }
    /// The client, for reading.
    const platform::net::NetClient& client() const { return *client_; }
    /// Whether a connection is open or being made (its peers then run on the real clock).
    bool Active() const;

    /// Adds a listener of the notifications; it must unsubscribe before it goes away.
    void Subscribe(platform::net::NetListener& listener);
    /// Removes a listener (safe while notifications are being delivered).
    void Unsubscribe(platform::net::NetListener& listener);
    /// Pumps the connection and delivers what arrived; the frame loop calls it between frames.
    void Service();

    /// The message shown after the connection was lost (empty when it was not).
    const std::string& lostMessage() const { return lostMessage_; }
    /// Forgets the lost-connection message once it was shown.
    void ClearLostMessage() { lostMessage_.clear(); }

    void OnConnected() override;
    void OnDisconnected(const std::string& reason) override;
    void OnJoinedRoom() override;
    void OnJoinFailed(const std::string& reason) override;
    void OnRequestRefused(platform::net::RefusalCode code, const std::string& reason) override;
    void OnLeftRoom() override;
    void OnPlayerEntered(const platform::net::NetPlayer& player) override;
    void OnPlayerLeft(const platform::net::NetPlayer& player) override;
    void OnMasterChanged(const platform::net::NetPlayer& master) override;
    void OnRoomPropertiesChanged(const platform::net::NetProperties& changed) override;
    void OnPlayerPropertiesChanged(const platform::net::NetPlayer& player,
                                   const platform::net::NetProperties& changed) override;
    void OnPlayerNameChanged(const platform::net::NetPlayer& player) override;
    void OnRpc(const platform::net::RpcCall& call) override;
    void OnInstantiate(const platform::net::NetObject& object) override;
    void OnDestroy(std::int32_t viewId) override;
    void OnViewState(std::int32_t viewId, std::int32_t ownerId, double serverTime,
                     std::span<const std::uint8_t> state) override;

private:
    void Each(const std::function<void(platform::net::NetListener&)>& notify);

    engine::SceneManager& scenes_;
    std::unique_ptr<platform::net::NetClient> client_;
    std::function<std::unique_ptr<platform::net::ClientTransport>()> makeTransport_;
    std::string host_ = "127.0.0.1";
    std::uint16_t port_ = 7777;
    std::vector<platform::net::NetListener*> listeners_;
    bool connected_ = false;
    bool leaving_ = false;
    std::string lostMessage_;
};

}  // namespace game

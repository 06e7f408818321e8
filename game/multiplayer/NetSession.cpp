/*
 * Passes what the network client reports on to the subscribed listeners and decides what the end
 * of a connection means. Connect clears two flags, OnConnected sets connected_ and Disconnect sets
 * leaving_; OnDisconnected reads both to tell a wish to leave, a failed attempt and a real loss
 * apart, and only the loss stores a message and loads the menu. Notifications fan out through
 * Each, which copes with a changing list because Unsubscribe merely blanks a slot and Service
 * removes the blanks later. SetServer or SetTransportFactory must come before the Connect they are
 * to affect.
 */
#include "game/multiplayer/NetSession.h"

#include "engine/core/Log.h"
#include "engine/runtime/SceneManager.h"
#include "platform/net/ClientTransport.h"
#include "platform/net/NetClient.h"

#include <algorithm>

namespace game {

using platform::net::NetListener;

NetSession::NetSession(engine::SceneManager& scenes)
    : scenes_(scenes), client_(std::make_unique<platform::net::NetClient>()) {
    client_->SetListener(this);
}

NetSession::~NetSession() {
    // The client is destroyed after this body has run, so it must no longer hold a pointer to the
    // session by then.
    client_->SetListener(nullptr);
}

void NetSession::SetServer(std::string host, std::uint16_t port) {
    host_ = std::move(host);
    port_ = port;
}

void NetSession::SetTransportFactory(
    std::function<std::unique_ptr<platform::net::ClientTransport>()> make) {
    makeTransport_ = std::move(make);
}

bool NetSession::Connect(const std::string& version, const std::string& displayName) {
    // A leaving_ left over from an earlier Disconnect would hide the loss of this new connection,
    // and a stale connected_ would make a failed attempt look like a loss.
    leaving_ = false;
    connected_ = false;
    if (makeTransport_) return client_->Connect(makeTransport_(), version, displayName);
    return client_->Connect(host_, port_, version, displayName);
}

void NetSession::Disconnect() {
    // Set before the client is touched, so that a disconnection reported during these calls
    // already counts as wished. It stays set until the next Connect.
    leaving_ = true;
    if (client_->InRoom()) client_->LeaveRoom();
    client_->Disconnect();
}

bool NetSession::Active() const {
    return client_->GetState() != platform::net::NetClient::State::Disconnected;
}

void NetSession::Subscribe(NetListener& listener) {
    // A listener stored twice would hear each notification twice.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void NetSession::Unsubscribe(NetListener& listener) {
    // If B unsubscribes in its own turn, A, B, C becomes A, null, C and Each still reaches C at
    // index 2; erasing would move C to index 1, which the loop has passed.
    std::replace(listeners_.begin(), listeners_.end(), &listener,
                 static_cast<NetListener*>(nullptr));
}

void NetSession::Service() {
    client_->Service();
    std::erase(listeners_, nullptr);
}

void NetSession::Each(const std::function<void(NetListener&)>& notify) {
    // Listeners that subscribe while this runs hear from the next notification on.
    const std::size_t count = listeners_.size();
    // Goes by index because a Subscribe from within notify may reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
        if (listeners_[i]) notify(*listeners_[i]);
}

void NetSession::OnConnected() {
    connected_ = true;
    Each([](NetListener& l) { l.OnConnected(); });
}

void NetSession::OnDisconnected(const std::string& reason) {
    // Worked out before connected_ is cleared and before the listeners run, since one of them may
    // call Connect and change the flags.
    const bool lost = connected_ && !leaving_;
    connected_ = false;
    Each([&](NetListener& l) { l.OnDisconnected(reason); });
    if (leaving_) return;
    if (!lost) {
        // A connection that was never made: the scene keeps its loading cover, as it has no
        // room to show.
        engine::Log::Warningf("Cause: {}", reason);
        return;
    }
    // Stored before the menu is requested, so that it is there to show; it stays until
    // ClearLostMessage or the next loss.
    lostMessage_ = "Connection to the game server lost (" + reason + ").";
    engine::Log::Warning(lostMessage_);
    scenes_.LoadScene(MenuScene);
}

void NetSession::OnJoinedRoom() {
    Each([](NetListener& l) { l.OnJoinedRoom(); });
}

void NetSession::OnJoinFailed(const std::string& reason) {
    Each([&](NetListener& l) { l.OnJoinFailed(reason); });
}

void NetSession::OnRequestRefused(platform::net::RefusalCode code, const std::string& reason) {
    engine::Log::Warningf("The game server refused a request: {}", reason);
    Each([&](NetListener& l) { l.OnRequestRefused(code, reason); });
}

void NetSession::OnLeftRoom() {
    Each([](NetListener& l) { l.OnLeftRoom(); });
}

void NetSession::OnPlayerEntered(const platform::net::NetPlayer& player) {
    Each([&](NetListener& l) { l.OnPlayerEntered(player); });
}

void NetSession::OnPlayerLeft(const platform::net::NetPlayer& player) {
    Each([&](NetListener& l) { l.OnPlayerLeft(player); });
}

void NetSession::OnMasterChanged(const platform::net::NetPlayer& master) {
    Each([&](NetListener& l) { l.OnMasterChanged(master); });
}

void NetSession::OnRoomPropertiesChanged(const platform::net::NetProperties& changed) {
    Each([&](NetListener& l) { l.OnRoomPropertiesChanged(changed); });
}

void NetSession::OnPlayerPropertiesChanged(const platform::net::NetPlayer& player,
                                           const platform::net::NetProperties& changed) {
    Each([&](NetListener& l) { l.OnPlayerPropertiesChanged(player, changed); });
}

void NetSession::OnPlayerNameChanged(const platform::net::NetPlayer& player) {
    Each([&](NetListener& l) { l.OnPlayerNameChanged(player); });
}

void NetSession::OnRpc(const platform::net::RpcCall& call) {
    Each([&](NetListener& l) { l.OnRpc(call); });
}

void NetSession::OnInstantiate(const platform::net::NetObject& object) {
    Each([&](NetListener& l) { l.OnInstantiate(object); });
}

void NetSession::OnDestroy(std::int32_t viewId) {
    Each([&](NetListener& l) { l.OnDestroy(viewId); });
}

void NetSession::OnViewState(std::int32_t viewId, std::int32_t ownerId, double serverTime,
                             std::span<const std::uint8_t> state) {
    Each([&](NetListener& l) { l.OnViewState(viewId, ownerId, serverTime, state); });
}

}  // namespace game

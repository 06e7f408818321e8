#pragma once

#include "platform/net/ClientTransport.h"
#include "platform/net/EnetServerTransport.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetListener.h"
#include "platform/net/NetServer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::net::testing {

/// Remembers every notification a client got, as short lines and as data.
struct Recorder : NetListener {
    std::vector<std::string> lines;
    std::vector<RpcCall> calls;
    std::vector<NetObject> created;
    std::vector<std::int32_t> destroyed;
    std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>> states;
    std::string disconnectReason;
    std::string joinFailure;
    std::vector<std::pair<RefusalCode, std::string>> refusals;
    bool connected = false;
    bool joined = false;

    void OnConnected() override;
    void OnDisconnected(const std::string& reason) override;
    void OnJoinedRoom() override;
    void OnJoinFailed(const std::string& reason) override;
    void OnLeftRoom() override;
    void OnRequestRefused(RefusalCode code, const std::string& reason) override;
    void OnPlayerEntered(const NetPlayer& player) override;
    void OnPlayerLeft(const NetPlayer& player) override;
    void OnMasterChanged(const NetPlayer& master) override;
    void OnRoomPropertiesChanged(const NetProperties& changed) override;
    void OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changed) override;
    void OnRpc(const RpcCall& call) override;
    void OnInstantiate(const NetObject& object) override;
    void OnDestroy(std::int32_t viewId) override;
    void OnViewState(std::int32_t viewId, std::int32_t ownerId, double serverTime,
                     std::span<const std::uint8_t> state) override;
    /// Whether a refusal with code arrived.
    bool Refused(RefusalCode code) const;
    /// Methods of the received calls with their first argument, in arrival order.
    std::vector<std::string> CallLines() const;
};

/// A room server with clients, over the in-process loopback (with a stepped clock) or over real
/// UDP on 127.0.0.1 (with the real clock).
class NetHarness {
public:
    /// Which wire the server and clients use.
    enum class Wire { Loopback, Udp };
    /// A client with its recorder.
    struct Peer {
        NetClient client;
        Recorder recorder;
        /// The client's own transport, for packets the client library would never send.
        ClientTransport* wire = nullptr;
        explicit Peer(std::function<double()> clock) : client(std::move(clock)) {}
    };

    /// Seconds the server clock runs ahead of the clients' clocks on the loopback.
    static constexpr double kServerAhead = 5000.0;
    /// Simulated seconds per step on the loopback.
    static constexpr double kStep = 0.005;

    explicit NetHarness(Wire wire, NetServerSettings settings = {});
    ~NetHarness();

    NetServer& Server() { return *server_; }
    /// The loopback network; null over UDP.
    LoopbackNetwork* Network() { return network_.get(); }
    /// A fresh raw connection to the server.
    std::unique_ptr<ClientTransport> Transport();
    /// A client that connects as name with version (no join yet).
    Peer& Connect(const std::string& name, const std::string& version = "26.FarmMultiplayer");
    /// A client that connects and joins the named room (random join when room is empty),
    /// stepping until it is in.
    Peer& Join(const std::string& name, const std::string& room = "",
               const std::string& version = "26.FarmMultiplayer");
    /// Every client so far.
    std::vector<std::unique_ptr<Peer>>& Peers() { return peers_; }
    /// Removes a client (its connection drops).
    void Remove(Peer& peer);
    /// Services the server and every client once and moves time on.
    void Step();
    /// Steps until done holds or maxSteps ran; whether done holds.
    bool RunUntil(const std::function<bool()>& done, int maxSteps = 3000);
    /// Steps count times.
    void Run(int count);
    /// The clients' clock.
    double ClientTime() const;
    /// The server's clock.
    double ServerClock() const { return server_->Now(); }

private:
    Wire wire_;
    double time_ = 1000.0;
    std::unique_ptr<LoopbackNetwork> network_;
    std::unique_ptr<ServerTransport> transport_;
    std::uint16_t port_ = 0;
    std::unique_ptr<NetServer> server_;
    std::vector<std::unique_ptr<Peer>> peers_;
};

/// A UDP server transport on a free loopback port with room for four clients; empty, with the
/// reason in error, when it cannot listen.
std::unique_ptr<EnetServerTransport> ListenOnLoopback(std::string& error);

}  // namespace platform::net::testing

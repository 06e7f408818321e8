/*
 * Runs a room server and its clients in one thread and records what each client is told. Tests add
 * clients with Connect or Join, then move everything on with Step, Run or RunUntil; nothing is
 * serviced in between. On the loopback time is a counter that Step advances, so runs do not wait
 * for real time, while over UDP real time passes and each step sleeps briefly. Each Peer owns a
 * client whose notifications go to the Recorder beside it.
 */
#include "tests/platform/net/NetHarness.h"

#include "platform/net/EnetClientTransport.h"
#include "platform/net/EnetServerTransport.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::net::testing {
namespace {

// Turns a value into text for the recorded lines; vectors and quaternions need their own branches,
// and a quaternion is printed as x, y, z, w.
std::string Describe(const NetValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, glm::vec3>)
                return fmt::format("({},{},{})", v.x, v.y, v.z);
            else if constexpr (std::is_same_v<T, glm::quat>)
                return fmt::format("({},{},{},{})", v.x, v.y, v.z, v.w);
            else
                return fmt::format("{}", v);
        },
        value);
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void Recorder::OnConnected() {
    connected = true;
    lines.push_back("connected");
}
void Recorder::OnDisconnected(const std::string& reason) {
    connected = false;
    disconnectReason = reason;
    lines.push_back("disconnected " + reason);
}
void Recorder::OnJoinedRoom() {
    joined = true;
    lines.push_back("joined");
}
void Recorder::OnJoinFailed(const std::string& reason) {
    joinFailure = reason;
    lines.push_back("join failed " + reason);
}
// Refusals are kept apart from lines, so tests that compare lines do not see them.
void Recorder::OnRequestRefused(RefusalCode code, const std::string& reason) {
    refusals.emplace_back(code, reason);
}
bool Recorder::Refused(RefusalCode code) const {
    return std::any_of(refusals.begin(), refusals.end(),
                       [&](const auto& refusal) { return refusal.first == code; });
}
void Recorder::OnLeftRoom() {
    joined = false;
    lines.push_back("left");
}
void Recorder::OnPlayerEntered(const NetPlayer& player) {
    lines.push_back(fmt::format("entered {}", player.id));
}
void Recorder::OnPlayerLeft(const NetPlayer& player) {
    lines.push_back(fmt::format("player left {}", player.id));
}
void Recorder::OnMasterChanged(const NetPlayer& master) {
    lines.push_back(fmt::format("master {}", master.id));
}
void Recorder::OnRoomPropertiesChanged(const NetProperties& changed) {
    // Adds one line per changed property, for example "room st=1234.5".
    for (const auto& [key, value] : changed)
        lines.push_back(fmt::format("room {}={}", key, Describe(value)));
}
void Recorder::OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changed) {
    for (const auto& [key, value] : changed)
        lines.push_back(fmt::format("player {} {}={}", player.id, key, Describe(value)));
}
void Recorder::OnRpc(const RpcCall& call) {
    calls.push_back(call);
}
// Also enters the creation among the calls, as "instantiate Pet" for a Pet, so that CallLines
// shows its place between RPCs. Tests that count calls must count it too.
void Recorder::OnInstantiate(const NetObject& object) {
    created.push_back(object);
    calls.push_back(RpcCall{object.ownerId, object.viewId, "instantiate " + object.prefab, {}});
}
void Recorder::OnDestroy(std::int32_t viewId) {
    destroyed.push_back(viewId);
}
void Recorder::OnViewState(std::int32_t viewId, std::int32_t, double,
                           std::span<const std::uint8_t> state) {
    // A span does not own its bytes, so they are copied to outlive the callback.
    states.emplace_back(viewId, std::vector<std::uint8_t>(state.begin(), state.end()));
}

// Gives "Step 4" for a call of Step with 4; further arguments and the sender are left out.
std::vector<std::string> Recorder::CallLines() const {
    std::vector<std::string> result;
    for (const RpcCall& call : calls)
        result.push_back(call.args.empty() ? call.method
                                           : call.method + " " + Describe(call.args.front()));
    return result;
}

NetHarness::NetHarness(Wire wire, NetServerSettings settings) : wire_(wire) {
    if (wire_ == Wire::Loopback) {
        // Network, server and clients all read time_ through these functions, so one step moves
        // them together. The server adds kServerAhead: with time_ at 1000 it reads 6000.
        network_ = std::make_unique<LoopbackNetwork>(7, [this] { return time_; });
        transport_ = network_->Listen("room-server");
        server_ = std::make_unique<NetServer>(*transport_, settings,
                                              [this] { return time_ + kServerAhead; });
        return;
    }
    std::string error;
    // Port 0 lets the system pick a free port, which is kept in port_ for the clients to connect
    // to.
    auto udp = EnetServerTransport::Listen("127.0.0.1", 0, EnetServerTransport::WithHeadroom(64, 0),
                                           error);
    if (!udp) ADD_FAILURE() << error;
    port_ = udp->Port();
    transport_ = std::move(udp);
    server_ = std::make_unique<NetServer>(*transport_, settings);
}

// Takes things down from the user to the used: clients first, then the server, then the transport
// the server was built on. The loopback network goes last, with the remaining members.
NetHarness::~NetHarness() {
    peers_.clear();
    server_.reset();
    transport_.reset();
}

std::unique_ptr<ClientTransport> NetHarness::Transport() {
    if (network_) return network_->Connect("room-server");
    std::string error;
    auto transport = EnetClientTransport::Connect("127.0.0.1", port_, error);
    if (!transport) ADD_FAILURE() << error;
    return transport;
}

NetHarness::Peer& NetHarness::Connect(const std::string& name, const std::string& version) {
    std::function<double()> clock;
    if (network_) clock = [this] { return time_; };
    // Peers live on the heap, so the returned reference stays valid when more clients are added,
    // until Remove or the harness's end.
    auto& peer = *peers_.emplace_back(std::make_unique<Peer>(clock));
    // The listener is set before connecting, so the recorder misses no notification.
    peer.client.SetListener(&peer.recorder);
    auto transport = Transport();
    // The raw pointer must be taken before the move below, which hands the transport to the
    // client.
    peer.wire = transport.get();
    peer.client.Connect(std::move(transport), version, name);
    return peer;
}

NetHarness::Peer& NetHarness::Join(const std::string& name, const std::string& room,
                                   const std::string& version) {
    Peer& peer = Connect(name, version);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void; after a failure
    // Join carries on and still returns the peer.
    EXPECT_TRUE(RunUntil([&] { return peer.recorder.connected; })) << name << " not connected";
    if (room.empty())
        peer.client.JoinRandomRoom();
    else
        peer.client.JoinOrCreateRoom(room);
    EXPECT_TRUE(RunUntil([&] { return peer.client.InRoom(); })) << name << " not in a room";
    return peer;
}

void NetHarness::Remove(Peer& peer) {
    // Erasing destroys the Peer, so references to it must not be used afterwards.
    std::erase_if(peers_, [&](const auto& p) { return p.get() == &peer; });
}

void NetHarness::Step() {
    // Time moves before anyone is serviced, so on the loopback server and clients see the same
    // instant within a step.
    if (network_) time_ += kStep;
    server_->Service(0);
    for (auto& peer : peers_) peer->client.Service();
    if (!network_) std::this_thread::sleep_for(std::chrono::microseconds(500));
}

bool NetHarness::RunUntil(const std::function<bool()>& done, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
        if (done()) return true;
        Step();
    }
    // Asks once more, since the last step may have met the condition. The default 3000 steps are
    // 15 simulated seconds on the loopback.
    return done();
}

void NetHarness::Run(int count) {
    for (int i = 0; i < count; ++i) Step();
}

double NetHarness::ClientTime() const {
    return network_ ? time_ : SteadySeconds();
}

std::unique_ptr<EnetServerTransport> ListenOnLoopback(std::string& error) {
    return EnetServerTransport::Listen("127.0.0.1", 0, EnetServerTransport::WithHeadroom(4, 0),
                                       error);
}

}  // namespace platform::net::testing

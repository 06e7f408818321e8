// Delivered rate of messages relayed by the room server from one sender to nine peers over UDP
// on loopback, next to a bare ENet relay that forwards same-sized packets to the same nine peers,
// in the same run and with the same flow control on both sides: the sender keeps at most
// kWindow reliable messages ahead of the slowest receiver, and sends unreliable ones at the
// fixed rate regardless. Reported per case: delivered messages per second per receiver for both
// relays and the project's share of the bare relay's rate (the goal is at least 0.9).

#include "engine/core/Log.h"
#include "platform/net/EnetClientTransport.h"
#include "platform/net/EnetServerTransport.h"
#include "platform/net/MessageCodec.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetServer.h"

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace platform::net;
using Clock = std::chrono::steady_clock;

constexpr int kPeers = 10;
constexpr std::int64_t kWindow = 2000;
constexpr double kSendSeconds = 2.0;
constexpr double kDrainSeconds = 0.5;

const std::vector<NetValue> kArgs = {std::string("Hello there!"), glm::vec3(1.0f, 2.0f, 3.0f)};

/// The packet of one message on the pet with view id viewId.
std::vector<std::uint8_t> Payload(bool reliable, std::int32_t viewId = 1001) {
    if (reliable)
        return MessageCodec::EncodeClient(
            RpcRequestMessage{viewId, "PublishChangeText", 1, false, kArgs});
    return MessageCodec::EncodeClient(
        ViewStateRequestMessage{viewId, std::vector<std::uint8_t>(40, 3)});
}

/// One relay under test: a server with kPeers clients, peer 0 sending to the others.
class Relay {
public:
    virtual ~Relay() = default;
    /// Whether every client is connected and ready.
    virtual bool Ready() const = 0;
    /// Sends one message from peer 0.
    virtual void Send(bool reliable) = 0;
    /// Services every client once.
    virtual void Pump() = 0;
    /// Messages receiver has got so far.
    virtual std::int64_t Received(int receiver) const = 0;

    /// The fewest messages any receiver has got.
    std::int64_t Slowest() const {
        std::int64_t least = Received(1);
        for (int i = 2; i < kPeers; ++i) least = std::min(least, Received(i));
        return least;
    }
    /// All messages the receivers have got.
    std::int64_t Total() const {
        std::int64_t sum = 0;
        for (int i = 1; i < kPeers; ++i) sum += Received(i);
        return sum;
    }
};

/// The room server on a thread, with game clients.
class ProjectRelay : public Relay {
public:
    ProjectRelay() {
        std::string error;
        transport_ = EnetServerTransport::Listen("127.0.0.1", 0,
                                                 EnetServerTransport::WithHeadroom(64, 0), error);
        NetServerSettings settings;
        settings.messagesPerSecond = 1e9;
        settings.messageBurst = 1e9;
        server_ = std::make_unique<NetServer>(*transport_, settings);
        serverThread_ = std::thread([this] {
            while (!stop_) server_->Service(5);
        });
        for (int i = 0; i < kPeers; ++i) {
            auto& peer = *peers_.emplace_back(std::make_unique<Peer>());
            peer.client.SetListener(&peer);
            auto wire = EnetClientTransport::Connect("127.0.0.1", transport_->Port(), error);
            peer.wire = wire.get();
            peer.client.Connect(std::move(wire), "bench", fmt::format("p{}", i));
        }
        const auto until = [&](auto done) {
            const auto deadline = Clock::now() + std::chrono::seconds(10);
            while (!done() && Clock::now() < deadline) Pump();
            return done();
        };
        until([&] {
            for (auto& p : peers_)
                if (!p->client.IsConnected()) return false;
            return true;
        });
        for (auto& p : peers_) p->client.JoinOrCreateRoom("relay");
        ready_ = until([&] {
            for (auto& p : peers_)
                if (p->client.Players().size() != kPeers) return false;
            return true;
        });
        // Players are numbered in the order their joins arrive, so the sender's pet is not
        // always view 1001.
        pet_ = peers_[0]->client.Instantiate("Pet", {}, {});
        unreliable_ = Payload(false, pet_);
        until([&] { return Slowest() > 0; });
        for (auto& p : peers_) p->calls = 0;
    }
    ~ProjectRelay() override {
        peers_.clear();
        stop_ = true;
        serverThread_.join();
    }
    bool Ready() const override { return ready_; }
    void Send(bool reliable) override {
        if (reliable)
            peers_[0]->client.Rpc(pet_, "PublishChangeText", RpcTarget::Others, kArgs);
        else
            peers_[0]->wire->Send(Channel::Unreliable, unreliable_);
    }
    void Pump() override {
        for (auto& peer : peers_) peer->client.Service();
    }
    std::int64_t Received(int receiver) const override { return peers_[receiver]->calls; }

private:
    struct Peer : NetListener {
        NetClient client;
        ClientTransport* wire = nullptr;
        std::int64_t calls = 0;
        void OnRpc(const RpcCall&) override { ++calls; }
        void OnInstantiate(const NetObject&) override { ++calls; }
        void OnViewState(std::int32_t, std::int32_t, double,
                         std::span<const std::uint8_t>) override {
            ++calls;
        }
    };
    std::unique_ptr<EnetServerTransport> transport_;
    std::unique_ptr<NetServer> server_;
    std::atomic<bool> stop_ = false;
    std::thread serverThread_;
    std::vector<std::unique_ptr<Peer>> peers_;
    std::int32_t pet_ = 0;
    std::vector<std::uint8_t> unreliable_;
    bool ready_ = false;
};

/// A bare ENet server on a thread that forwards every packet to every other peer.
class BareRelay : public Relay {
public:
    BareRelay() : received_(kPeers, 0) {
        enet_initialize();
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        server_ = enet_host_create(&address, 64, 2, 0, 0);
        serverThread_ = std::thread([this] { Serve(); });
        ENetAddress target{};
        enet_address_set_host(&target, "127.0.0.1");
        target.port = server_->address.port;
        for (int i = 0; i < kPeers; ++i) {
            hosts_.push_back(enet_host_create(nullptr, 1, 2, 0, 0));
            peers_.push_back(enet_host_connect(hosts_.back(), &target, 2, 0));
        }
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (connected_ < kPeers && Clock::now() < deadline) Pump();
    }
    ~BareRelay() override {
        for (ENetHost* host : hosts_) enet_host_destroy(host);
        stop_ = true;
        serverThread_.join();
        enet_host_destroy(server_);
    }
    bool Ready() const override { return connected_ == kPeers; }
    void Send(bool reliable) override {
        const auto& payload = reliable ? reliable_ : unreliable_;
        enet_peer_send(peers_[0], reliable ? 0 : 1,
                       enet_packet_create(payload.data(), payload.size(),
                                          reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
    }
    void Pump() override {
        ENetEvent event;
        for (int i = 0; i < kPeers; ++i) {
            while (enet_host_service(hosts_[i], &event, 0) > 0)
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    ++received_[i];
                    enet_packet_destroy(event.packet);
                }
        }
    }
    std::int64_t Received(int receiver) const override { return received_[receiver]; }

private:
    void Serve() {
        ENetEvent event;
        std::vector<ENetPeer*> serverPeers;
        while (!stop_) {
            if (enet_host_service(server_, &event, 1) <= 0) continue;
            do {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    serverPeers.push_back(event.peer);
                    ++connected_;
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    ENetPacket* out = enet_packet_create(
                        event.packet->data, event.packet->dataLength, event.packet->flags);
                    for (ENetPeer* peer : serverPeers)
                        if (peer != event.peer) enet_peer_send(peer, event.channelID, out);
                    if (out->referenceCount == 0) enet_packet_destroy(out);
                    enet_packet_destroy(event.packet);
                }
            } while (enet_host_check_events(server_, &event) > 0);
            enet_host_flush(server_);
        }
    }

    ENetHost* server_ = nullptr;
    std::atomic<bool> stop_ = false;
    std::atomic<int> connected_ = 0;
    std::thread serverThread_;
    std::vector<ENetHost*> hosts_;
    std::vector<ENetPeer*> peers_;
    std::vector<std::int64_t> received_;
    std::vector<std::uint8_t> reliable_ = Payload(true);
    std::vector<std::uint8_t> unreliable_ = Payload(false);
};

/// Messages per second per receiver that relay delivers at a fixed sending rate.
double DeliveredRate(Relay& relay, double rate, bool reliable) {
    const std::int64_t before = relay.Total();
    const std::int64_t slowestBefore = relay.Slowest();
    const auto start = Clock::now();
    std::int64_t sent = 0;
    for (;;) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (elapsed >= kSendSeconds) break;
        for (; sent < elapsed * rate; ++sent) {
            while (reliable && sent - (relay.Slowest() - slowestBefore) > kWindow &&
                   Clock::now() - start < std::chrono::duration<double>(kSendSeconds))
                relay.Pump();
            relay.Send(reliable);
        }
        relay.Pump();
    }
    const auto drainEnd = Clock::now() + std::chrono::duration<double>(kDrainSeconds);
    while (Clock::now() < drainEnd) relay.Pump();
    return static_cast<double>(relay.Total() - before) / (kPeers - 1) / kSendSeconds;
}

void RelayAtFixedRate(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const double rate = static_cast<double>(state.range(0));
    const bool reliable = state.range(1) != 0;
    double bareRate = 0.0;
    double projectRate = 0.0;
    // One relay at a time: clients that are not serviced for a second count as gone.
    for (auto _ : state) {
        {
            BareRelay bare;
            if (!bare.Ready()) return state.SkipWithError("bare relay did not start");
            bareRate = DeliveredRate(bare, rate, reliable);
        }
        ProjectRelay project;
        if (!project.Ready()) return state.SkipWithError("room server did not start");
        projectRate = DeliveredRate(project, rate, reliable);
    }
    state.counters["sent_per_s"] = rate;
    state.counters["bare_delivered_per_s"] = bareRate;
    state.counters["project_delivered_per_s"] = projectRate;
    state.counters["share_of_bare"] = bareRate > 0.0 ? projectRate / bareRate : 0.0;
}

}  // namespace

BENCHMARK(RelayAtFixedRate)
    ->ArgNames({"rate", "reliable"})
    ->ArgsProduct({{2000, 8000, 20000}, {1, 0}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

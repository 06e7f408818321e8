// Message rate of remote calls relayed by the room server to nine peers over UDP on loopback,
// next to a bare ENet relay that forwards the same-sized packets to the same nine peers.

#include "engine/core/Log.h"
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

constexpr int kPeers = 10;
constexpr int kBatch = 100;
// Calls the sender may have ahead of the slowest receiver; keeps the relay busy without
// letting queues grow without bound.
constexpr std::int64_t kWindow = 2000;

const std::vector<NetValue> kArgs = {std::string("Hello there!"), glm::vec3(1.0f, 2.0f, 3.0f)};

std::size_t PayloadSize() {
    return MessageCodec::EncodeClient(RpcRequestMessage{1001, "PublishChangeText", 1, false, kArgs})
        .size();
}

/// Counts the calls a client receives.
struct Counter : NetListener {
    std::int64_t calls = 0;
    void OnRpc(const RpcCall&) override { ++calls; }
};

void RoomServerRelay(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    std::string error;
    auto transport = EnetServerTransport::Listen("127.0.0.1", 0, EnetServerTransport::WithHeadroom(64, 0), error);
    if (!transport) return state.SkipWithError(error.c_str());
    const std::uint16_t port = transport->Port();
    NetServerSettings settings;
    settings.messagesPerSecond = 1e9;
    settings.messageBurst = 1e9;
    NetServer server(*transport, settings);
    std::atomic<bool> stop = false;
    std::thread serverThread([&] {
        while (!stop) server.Service(1);
    });

    std::vector<std::unique_ptr<NetClient>> clients;
    std::vector<Counter> counters(kPeers);
    for (int i = 0; i < kPeers; ++i) {
        auto& client = *clients.emplace_back(std::make_unique<NetClient>());
        client.SetListener(&counters[i]);
        client.Connect("127.0.0.1", port, "bench", fmt::format("p{}", i));
        while (!client.IsConnected()) client.Service();
        client.JoinOrCreateRoom("relay");
        while (!client.InRoom()) client.Service();
    }
    const auto allIn = [&] {
        for (auto& c : clients)
            if (c->Players().size() != kPeers) return false;
        return true;
    };
    while (!allIn())
        for (auto& c : clients) c->Service();
    const std::int32_t view = clients[0]->Instantiate("Pet", {}, {});

    const auto slowest = [&] {
        std::int64_t least = counters[1].calls;
        for (int i = 2; i < kPeers; ++i) least = std::min(least, counters[i].calls);
        return least;
    };
    const auto pump = [&] {
        for (auto& client : clients) client->Service();
    };
    std::int64_t sent = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            clients[0]->Rpc(view, "PublishChangeText", RpcTarget::Others, kArgs);
        sent += kBatch;
        do pump();
        while (sent - slowest() > kWindow);
    }
    while (slowest() < sent) pump();
    state.SetItemsProcessed(sent * (kPeers - 1));
    state.counters["payload_bytes"] = static_cast<double>(PayloadSize());
    clients.clear();
    stop = true;
    serverThread.join();
}

void BareEnetRelay(benchmark::State& state) {
    enet_initialize();
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = 0;
    ENetHost* server = enet_host_create(&address, 64, 2, 0, 0);
    if (!server) return state.SkipWithError("cannot listen");
    std::atomic<bool> stop = false;
    std::vector<ENetPeer*> serverPeers;
    std::atomic<int> connected = 0;
    std::thread serverThread([&] {
        ENetEvent event;
        while (!stop) {
            if (enet_host_service(server, &event, 1) <= 0) continue;
            do {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    serverPeers.push_back(event.peer);
                    ++connected;
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    // Forward to everyone else, the same fan-out the room server does.
                    ENetPacket* out = enet_packet_create(
                        event.packet->data, event.packet->dataLength, ENET_PACKET_FLAG_RELIABLE);
                    for (ENetPeer* peer : serverPeers)
                        if (peer != event.peer) enet_peer_send(peer, 0, out);
                    if (out->referenceCount == 0) enet_packet_destroy(out);
                    enet_packet_destroy(event.packet);
                }
            } while (enet_host_check_events(server, &event) > 0);
            enet_host_flush(server);
        }
    });

    const std::uint16_t port = server->address.port;
    std::vector<ENetHost*> hosts;
    std::vector<ENetPeer*> peers;
    std::vector<std::int64_t> received(kPeers, 0);
    ENetAddress target{};
    enet_address_set_host(&target, "127.0.0.1");
    target.port = port;
    for (int i = 0; i < kPeers; ++i) {
        hosts.push_back(enet_host_create(nullptr, 1, 2, 0, 0));
        peers.push_back(enet_host_connect(hosts.back(), &target, 2, 0));
    }
    const auto pump = [&] {
        ENetEvent event;
        for (int i = 0; i < kPeers; ++i) {
            while (enet_host_service(hosts[i], &event, 0) > 0)
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    ++received[i];
                    enet_packet_destroy(event.packet);
                }
        }
    };
    while (connected < kPeers) pump();
    const std::vector<std::uint8_t> payload(PayloadSize(), 7);

    std::int64_t expected = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            enet_peer_send(
                peers[0], 0,
                enet_packet_create(payload.data(), payload.size(), ENET_PACKET_FLAG_RELIABLE));
        expected += kBatch;
        bool done = false;
        while (!done) {
            pump();
            done = true;
            for (int i = 1; i < kPeers; ++i)
                if (received[i] < expected) done = false;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch * (kPeers - 1));
    state.counters["payload_bytes"] = static_cast<double>(payload.size());
    for (ENetHost* host : hosts) enet_host_destroy(host);
    stop = true;
    serverThread.join();
    enet_host_destroy(server);
}

}  // namespace

BENCHMARK(BareEnetRelay)->UseRealTime()->MinTime(2.0);
BENCHMARK(RoomServerRelay)->UseRealTime()->MinTime(2.0);

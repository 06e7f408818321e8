// Load of the room server with 100 rooms of 10 players, every player sending the state of its
// pet 15 times a second over UDP on loopback. The server runs in a process of its own so that
// its CPU time and memory can be read from /proc; the clients run on a few threads here.
// Reported: the server's CPU share of one core, its memory, the datagrams it sends and receives
// per second, the view states delivered per second, how long a state takes from its writer to
// a reader (mean and 99th percentile) and the players' ping round trip.

#include "engine/core/Log.h"
#include "platform/net/ByteReader.h"
#include "platform/net/EnetServerTransport.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetServer.h"

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace platform::net;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 100;
constexpr int kPlayersPerRoom = 10;
constexpr int kClientThreads = 4;
constexpr double kMeasureSeconds = 5.0;

/// The server process's datagram counts, in memory shared with this process.
struct SharedTraffic {
    std::atomic<std::uint32_t> sent = 0;
    std::atomic<std::uint32_t> received = 0;
};

/// Seconds on the steady clock, which the client threads share.
double SteadySeconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// Runs the server in this (child) process until it is told to stop; never returns.
[[noreturn]] void ServeChild(int portPipe, SharedTraffic& traffic) {
    engine::Log::SetConsoleEnabled(false);
    std::string error;
    auto transport = EnetServerTransport::Listen("127.0.0.1", 0,
                                                 EnetServerTransport::WithHeadroom(2000, 0), error);
    std::uint16_t port = transport ? transport->Port() : 0;
    if (write(portPipe, &port, sizeof port) != sizeof port || !transport) _exit(1);
    close(portPipe);
    // A thousand players on one loopback address: no per-address or per-version limits here.
    NetServerSettings settings;
    settings.maxConnectionsPerAddress = 0;
    settings.maxRoomsPerAddress = 0;
    settings.maxRoomShareOfVersion = 1.0;
    NetServer server(*transport, settings);
    for (;;) {
        server.Service(5);
        const EnetServerTransport::Traffic counted = transport->Counted();
        traffic.sent.store(counted.datagramsSent, std::memory_order_relaxed);
        traffic.received.store(counted.datagramsReceived, std::memory_order_relaxed);
    }
}

/// User plus system CPU seconds of a process.
double CpuSeconds(pid_t pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A memory figure of a process from /proc/<pid>/status, in MiB.
double MemoryMiB(pid_t pid, const std::string& key) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0.0;
}

/// Counts the view states a client receives and how long each took from its writer.
struct Counter : NetListener {
    std::int64_t states = 0;
    std::vector<double> latencies;
    void OnViewState(std::int32_t, std::int32_t, double,
                     std::span<const std::uint8_t> state) override {
        ++states;
        ByteReader in(state);
        double writtenAt = 0.0;
        in(writtenAt);
        if (in.Ok()) latencies.push_back(SteadySeconds() - writtenAt);
    }
};

/// One player: a client that owns a pet and writes its pose and four animation values.
struct Player {
    NetClient client;
    Counter counter;
    float phase = 0.0f;
};

void ServiceAll(std::vector<std::unique_ptr<Player>>& players, int thread) {
    for (std::size_t i = thread; i < players.size(); i += kClientThreads)
        players[i]->client.Service();
}

void HundredRoomsOfTen(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return state.SkipWithError("no pipe");
    void* shared = mmap(nullptr, sizeof(SharedTraffic), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return state.SkipWithError("no shared memory");
    auto& traffic = *new (shared) SharedTraffic;
    const pid_t child = fork();
    if (child == 0) ServeChild(pipeEnds[1], traffic);
    // The server process goes with this run on every path out of it.
    const std::unique_ptr<const pid_t, void (*)(const pid_t*)> reaper(&child, [](const pid_t* pid) {
        kill(*pid, SIGKILL);
        waitpid(*pid, nullptr, 0);
    });
    close(pipeEnds[1]);
    std::uint16_t port = 0;
    if (read(pipeEnds[0], &port, sizeof port) != sizeof port || port == 0)
        return state.SkipWithError("server did not start");
    close(pipeEnds[0]);

    std::vector<std::unique_ptr<Player>> players;
    for (int room = 0; room < kRooms; ++room) {
        for (int seat = 0; seat < kPlayersPerRoom; ++seat) {
            auto& player = *players.emplace_back(std::make_unique<Player>());
            player.client.SetListener(&player.counter);
            player.client.sendRate = 15.0;
        }
    }
    // Each player joins its room as soon as it is connected, as the game does (the server drops
    // connections that stay outside rooms); then every player gets a pet whose state it sends.
    // Players arrive in waves of a hundred, so that one thread can keep up with the handshakes.
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    const auto allSeated = [&] {
        for (auto& p : players)
            if (p->client.Players().size() != kPlayersPerRoom) return false;
        return true;
    };
    std::size_t arrived = 0;
    while (!allSeated() && Clock::now() < deadline) {
        std::size_t inRooms = 0;
        for (auto& p : players) inRooms += p->client.InRoom() ? 1 : 0;
        for (; arrived < players.size() && arrived < inRooms + 100; ++arrived)
            players[arrived]->client.Connect("127.0.0.1", port, "26.FarmMultiplayer",
                                             fmt::format("p{}", arrived));
        for (std::size_t i = 0; i < arrived; ++i) {
            NetClient& client = players[i]->client;
            client.Service();
            if (client.GetState() == NetClient::State::Connected)
                client.JoinOrCreateRoom(fmt::format("room-{}", i / kPlayersPerRoom));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!allSeated()) {
        std::map<int, int> states;
        for (auto& p : players) ++states[static_cast<int>(p->client.GetState())];
        std::string counts;
        for (const auto& [s, n] : states) counts += fmt::format(" state {}: {}", s, n);
        return state.SkipWithError(("rooms did not fill; clients by state:" + counts).c_str());
    }
    for (auto& p : players) {
        Player* player = p.get();
        const std::int32_t pet = player->client.Instantiate("Multiplayer_CharController", {}, {});
        player->client.SetViewWriter(pet, [player](ByteWriter& out) {
            out(SteadySeconds());
            player->phase += 0.1f;
            out(glm::vec3(std::sin(player->phase), 0.0f, std::cos(player->phase)));
            out(glm::angleAxis(player->phase, glm::vec3(0.0f, 1.0f, 0.0f)));
            out(player->phase);         // move_speed
            out(player->phase > 1.0f);  // IsJumping
            out(false);                 // trigger_idle
            out(false);                 // trigger_punch
        });
    }

    for (auto _ : state) {
        std::int64_t statesBefore = 0;
        for (auto& p : players) {
            statesBefore += p->counter.states;
            p->counter.latencies.clear();
        }
        const double cpuBefore = CpuSeconds(child);
        const std::uint32_t sentBefore = traffic.sent.load();
        const std::uint32_t receivedBefore = traffic.received.load();
        const auto start = Clock::now();
        std::atomic<bool> stop = false;
        std::vector<std::thread> threads;
        for (int t = 0; t < kClientThreads; ++t) {
            threads.emplace_back([&, t] {
                while (!stop) {
                    ServiceAll(players, t);
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
        stop = true;
        for (auto& thread : threads) thread.join();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = CpuSeconds(child) - cpuBefore;
        const auto sent = static_cast<double>(std::uint32_t(traffic.sent.load() - sentBefore));
        const auto received =
            static_cast<double>(std::uint32_t(traffic.received.load() - receivedBefore));
        std::int64_t statesAfter = 0;
        std::vector<double> latencies;
        double roundTrips = 0.0;
        for (auto& p : players) {
            statesAfter += p->counter.states;
            latencies.insert(latencies.end(), p->counter.latencies.begin(),
                             p->counter.latencies.end());
            roundTrips += p->client.RoundTrip();
        }
        std::sort(latencies.begin(), latencies.end());
        double latencySum = 0.0;
        for (double latency : latencies) latencySum += latency;
        state.SetIterationTime(wall);
        state.counters["server_cpu_share_of_one_core"] = cpu / wall;
        state.counters["server_rss_MiB"] = MemoryMiB(child, "VmRSS");
        state.counters["server_peak_rss_MiB"] = MemoryMiB(child, "VmHWM");
        state.counters["view_states_received_per_s"] =
            static_cast<double>(statesAfter - statesBefore) / wall;
        state.counters["server_datagrams_sent_per_s"] = sent / wall;
        state.counters["server_datagrams_received_per_s"] = received / wall;
        if (!latencies.empty()) {
            state.counters["state_latency_mean_ms"] =
                1000.0 * latencySum / static_cast<double>(latencies.size());
            state.counters["state_latency_p99_ms"] = 1000.0 * latencies[latencies.size() * 99 / 100];
        }
        state.counters["ping_round_trip_ms"] =
            1000.0 * roundTrips / static_cast<double>(players.size());
    }
    players.clear();
    munmap(shared, sizeof(SharedTraffic));
}

}  // namespace

BENCHMARK(HundredRoomsOfTen)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

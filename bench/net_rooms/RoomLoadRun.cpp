/*
 * Runs one measurement from server start to reported counters. The calling thread seats the
 * players, takes baselines of the tallies and server counters, then hands the players to client
 * threads for the measured span. Once those threads have joined, the differences from the
 * baselines are divided by the elapsed time.
 */
#include "RoomLoadRun.h"

#include "LoadPlayer.h"
#include "ServerProcess.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace bench::rooms {
namespace {

constexpr int kClientThreads = 4;
constexpr double kMeasureSeconds = 5.0;

/// What the players have read and measured.
struct PlayerFigures {
    std::int64_t states = 0;
    std::vector<double> latencies;
    double roundTripSum = 0.0;
};

PlayerFigures Gather(const std::vector<std::unique_ptr<LoadPlayer>>& players) {
    PlayerFigures figures;
    for (const auto& p : players) {
        figures.states += p->tally.states;
        figures.latencies.insert(figures.latencies.end(), p->tally.latencies.begin(),
                                 p->tally.latencies.end());
        figures.roundTripSum += p->RoundTrip();
    }
    // The 99th percentile is picked by position, so the merged latencies must be in order.
    std::sort(figures.latencies.begin(), figures.latencies.end());
    return figures;
}

}  // namespace

void RunRoomLoad(benchmark::State& state, ServerProcess::Serve serve,
                 std::vector<std::unique_ptr<LoadPlayer>> players) {
    const ServerProcess server(serve);
    if (!server.Failed().empty()) return state.SkipWithError(server.Failed().c_str());
    if (const std::string failed = SeatPlayers(players, server.Port()); !failed.empty())
        return state.SkipWithError(failed.c_str());
    for (auto& p : players) p->StartSending();

    for (auto _ : state) {
        std::int64_t statesBefore = 0;
        for (auto& p : players) {
            // State counts keep running and are compared with this baseline, while latencies are
            // cleared so that the mean and percentile cover only this iteration.
            statesBefore += p->tally.states;
            p->tally.latencies.clear();
        }
        const ServerProcess::CpuTime cpuBefore = server.Cpu();
        const std::uint32_t sentBefore = server.Sent();
        const std::uint32_t receivedBefore = server.Received();
        const auto start = std::chrono::steady_clock::now();
        std::atomic<bool> stop = false;
        std::vector<std::thread> threads;
        for (int t = 0; t < kClientThreads; ++t) {
            threads.emplace_back([&, t] {
                while (!stop) {
                    // Each thread steps through its own share: thread 1 serves players 1, 5, 9 and
                    // so on. No player is touched by two threads, so the players need no locks.
                    for (std::size_t i = t; i < players.size(); i += kClientThreads)
                        players[i]->Service();
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
        stop = true;
        // Gather reads the tallies without synchronisation, so every client thread must have ended
        // first. The elapsed time is taken afterwards and includes their last pass.
        for (auto& thread : threads) thread.join();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const ServerProcess::CpuTime cpuAfter = server.Cpu();
        const double user = cpuAfter.user - cpuBefore.user;
        const double system = cpuAfter.system - cpuBefore.system;
        // Unsigned 32-bit subtraction survives one wrap of the counter: from 4294967290 to 10
        // gives 16.
        const auto sent = static_cast<double>(std::uint32_t(server.Sent() - sentBefore));
        const auto received = static_cast<double>(std::uint32_t(server.Received() - receivedBefore));
        const PlayerFigures figures = Gather(players);
        state.SetIterationTime(wall);
        state.counters["server_cpu_share_of_one_core"] = (user + system) / wall;
        state.counters["server_user_cpu_share"] = user / wall;
        state.counters["server_kernel_cpu_share"] = system / wall;
        state.counters["server_rss_MiB"] = server.MemoryMiB("VmRSS");
        // The peak covers the server process's life so far, seating included, not just the
        // measured span.
        state.counters["server_peak_rss_MiB"] = server.MemoryMiB("VmHWM");
        // For the bare relay, full delivery would be near 1000 players times 15 states times 9
        // receivers, or 135,000 per second.
        state.counters["view_states_received_per_s"] =
            static_cast<double>(figures.states - statesBefore) / wall;
        state.counters["server_datagrams_sent_per_s"] = sent / wall;
        state.counters["server_datagrams_received_per_s"] = received / wall;
        const std::vector<double>& latencies = figures.latencies;
        // With no latencies both counters are left out, which also avoids indexing an empty
        // vector.
        if (!latencies.empty()) {
            double sum = 0.0;
            for (double latency : latencies) sum += latency;
            state.counters["state_latency_mean_ms"] =
                1000.0 * sum / static_cast<double>(latencies.size());
            // For 1000 sorted latencies this takes index 990; the index stays below the size for
            // any non-empty vector.
            state.counters["state_latency_p99_ms"] = 1000.0 * latencies[latencies.size() * 99 / 100];
        }
        state.counters["ping_round_trip_ms"] =
            1000.0 * figures.roundTripSum / static_cast<double>(players.size());
    }
}

}  // namespace bench::rooms

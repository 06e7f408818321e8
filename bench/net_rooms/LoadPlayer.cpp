/*
 * Holds what both kinds of player share: the clock, the pet state's layout, the tally of states
 * read and the seating loop. WritePetState puts the time first and Record reads it back first, so
 * the two must change together. The latency is valid because both ends use the same steady clock.
 */
#include "LoadPlayer.h"

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <chrono>
#include <cmath>
#include <thread>

namespace bench::rooms {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WritePetState(platform::net::ByteWriter& out, float& phase) {
    out(SteadySeconds());
    phase += 0.1f;
    out(glm::vec3(std::sin(phase), 0.0f, std::cos(phase)));
    out(glm::angleAxis(phase, glm::vec3(0.0f, 1.0f, 0.0f)));
    out(phase);         // move_speed
    out(phase > 1.0f);  // IsJumping
    out(false);         // trigger_idle
    out(false);         // trigger_punch
}

void StateTally::Record(std::span<const std::uint8_t> state) {
    ++states;
    platform::net::ByteReader in(state);
    double writtenAt = 0.0;
    in(writtenAt);
    // A state too short to hold its time still counts as received but adds no latency.
    if (in.Ok()) latencies.push_back(SteadySeconds() - writtenAt);
}

std::string SeatPlayers(const std::vector<std::unique_ptr<LoadPlayer>>& players, std::uint16_t port) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto allSeated = [&] {
        for (const auto& p : players)
            if (!p->Seated()) return false;
        return true;
    };
    std::size_t arrived = 0;
    while (!allSeated() && std::chrono::steady_clock::now() < deadline) {
        std::size_t joined = 0;
        for (const auto& p : players) joined += p->Joined() ? 1 : 0;
        // Keeps at most 100 players connecting ahead of those joined: the first pass starts 100,
        // and once 30 have joined, 30 more may start.
        for (; arrived < players.size() && arrived < joined + 100; ++arrived)
            players[arrived]->Connect(port, static_cast<int>(arrived));
        for (std::size_t i = 0; i < arrived; ++i) players[i]->Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Checked again because the loop also ends at the deadline.
    if (allSeated()) return {};
    std::size_t seated = 0;
    std::size_t joined = 0;
    for (const auto& p : players) {
        seated += p->Seated() ? 1 : 0;
        joined += p->Joined() ? 1 : 0;
    }
    return fmt::format("rooms did not fill: of {} players {} joined, {} seated", players.size(),
                       joined, seated);
}

}  // namespace bench::rooms

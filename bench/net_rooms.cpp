// Load of the room server with 100 rooms of 10 players, every player sending the state of its
// pet 15 times a second over UDP on loopback, next to the floor under it: a bare relay written
// directly on ENet that serves the same load with the same host settings and cadence. Each
// server runs in a process of its own so that its CPU time and memory can be read from /proc;
// the clients run on a few threads here. Both report the same figures (see RoomLoadRun.h); what
// the room server takes above the bare relay is what the project adds to ENet's own cost.

#include "net_rooms/BarePlayer.h"
#include "net_rooms/BareRoomRelay.h"
#include "net_rooms/LoadPlayer.h"
#include "net_rooms/RoomLoadRun.h"
#include "net_rooms/RoomPlayer.h"
#include "net_rooms/RoomServer.h"

#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace bench::rooms;

template <class Player>
std::vector<std::unique_ptr<LoadPlayer>> Players() {
    std::vector<std::unique_ptr<LoadPlayer>> players;
    for (int i = 0; i < kPlayers; ++i) players.push_back(std::make_unique<Player>());
    return players;
}

void HundredRoomsOfTen(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    RunRoomLoad(state, &ServeRooms, Players<RoomPlayer>());
}

void HundredRoomsOfTenBareEnet(benchmark::State& state) {
    RunRoomLoad(state, &ServeBareRooms, Players<BarePlayer>());
}

}  // namespace

BENCHMARK(HundredRoomsOfTen)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HundredRoomsOfTenBareEnet)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

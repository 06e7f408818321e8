#pragma once

#include "ServerProcess.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace bench::rooms {

class LoadPlayer;

/// Starts the server with serve in a process of its own, seats the players in their rooms, lets
/// them send their pets' states for a few seconds on client threads and reports the same
/// figures for any server: its CPU share of one core (in all, in its own code and in the
/// kernel), its memory, the datagrams it sends and receives per second, the states delivered
/// per second, how long a state takes from its writer to a reader (mean and 99th percentile)
/// and the players' ping round trip.
void RunRoomLoad(benchmark::State& state, ServerProcess::Serve serve,
                 std::vector<std::unique_ptr<LoadPlayer>> players);

}  // namespace bench::rooms

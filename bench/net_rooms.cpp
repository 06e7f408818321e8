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
#include "net_rooms/ServerProcess.h"

#include "engine/core/Log.h"
#include "platform/net/EnetServerTransport.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetServer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace platform::net;
using namespace bench::rooms;

/// Runs the room server until the process is killed.
[[noreturn]] void ServeRooms(ServerReport& report) {
    engine::Log::SetConsoleEnabled(false);
    std::string error;
    auto transport = EnetServerTransport::Listen("127.0.0.1", 0,
                                                 EnetServerTransport::WithHeadroom(2000, 0), error);
    report.Port(transport ? transport->Port() : 0);  // ends the process without a transport
    // A thousand players on one loopback address: no per-address or per-version limits here.
    NetServerSettings settings;
    settings.maxConnectionsPerAddress = 0;
    settings.maxRoomsPerAddress = 0;
    settings.maxRoomShareOfVersion = 1.0;
    NetServer server(*transport, settings);
    for (;;) {
        server.Service(5);
        const EnetServerTransport::Traffic counted = transport->Counted();
        report.Traffic(counted.datagramsSent, counted.datagramsReceived);
    }
}

/// A game client that joins its room as soon as it is connected, as the game does (the server
/// drops connections that stay outside rooms), and writes its pet's state.
class RoomPlayer : public LoadPlayer, NetListener {
public:
    RoomPlayer() {
        client_.SetListener(this);
        client_.sendRate = kStatesPerSecond;
    }
    void Connect(std::uint16_t port, int index) override {
        room_ = fmt::format("room-{}", index / kPlayersPerRoom);
        client_.Connect("127.0.0.1", port, "26.FarmMultiplayer", fmt::format("p{}", index));
    }
    void Service() override {
        client_.Service();
        if (client_.GetState() == NetClient::State::Connected) client_.JoinOrCreateRoom(room_);
    }
    bool Joined() const override { return client_.InRoom(); }
    bool Seated() const override { return client_.Players().size() == kPlayersPerRoom; }
    void StartSending() override {
        const std::int32_t pet = client_.Instantiate("Multiplayer_CharController", {}, {});
        client_.SetViewWriter(pet, [this](ByteWriter& out) { WritePetState(out, phase_); });
    }
    double RoundTrip() const override { return client_.RoundTrip(); }

private:
    void OnViewState(std::int32_t, std::int32_t, double,
                     std::span<const std::uint8_t> state) override {
        tally.Record(state);
    }

    NetClient client_;
    std::string room_;
    float phase_ = 0.0f;
};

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

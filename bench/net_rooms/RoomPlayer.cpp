/*
 * Drives the game's own network client as a load player: Service pumps the client and asks for the
 * room, and view states come back through the listener callback into the tally.
 */
#include "RoomPlayer.h"

#include "platform/net/ByteWriter.h"

#include <fmt/format.h>

namespace bench::rooms {

using namespace platform::net;

RoomPlayer::RoomPlayer() {
    client_.SetListener(this);
    client_.sendRate = kStatesPerSecond;
}

void RoomPlayer::Connect(std::uint16_t port, int index) {
    // Player 237 asks for "room-23" under the name "p237".
    room_ = fmt::format("room-{}", index / kPlayersPerRoom);
    client_.Connect("127.0.0.1", port, "26.FarmMultiplayer", fmt::format("p{}", index));
}

void RoomPlayer::Service() {
    client_.Service();
    if (client_.GetState() == NetClient::State::Connected) client_.JoinOrCreateRoom(room_);
}

void RoomPlayer::StartSending() {
    const std::int32_t pet = client_.Instantiate("Multiplayer_CharController", {}, {});
    // The writer captures this, so the player must not move or die while the client can still call
    // it.
    client_.SetViewWriter(pet, [this](ByteWriter& out) { WritePetState(out, phase_); });
}

void RoomPlayer::OnViewState(std::int32_t, std::int32_t, double,
                             std::span<const std::uint8_t> state) {
    tally.Record(state);
}

}  // namespace bench::rooms

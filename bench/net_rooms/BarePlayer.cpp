/*
 * Each Service call empties the transport's event queue first, then sends a ping and a pet state
 * if they are due. A connect event sends the room request, and every non-empty packet goes to
 * Read, which tells seat counts, batches and ping echoes apart by their first byte. ReadBatch
 * unpacks the relayed states into the tally. Timing rests on the caller, since nothing is read or
 * sent between calls.
 */
#include "BarePlayer.h"

#include "BareRoomRelay.h"

#include "platform/net/EnetClientTransport.h"
#include "platform/net/MessageCodec.h"

#include <fmt/format.h>

#include <cstring>

namespace bench::rooms {
namespace {

using namespace platform::net;

// The game client's probes: quick ones until the clock is known, then one a second.
constexpr int kQuickPings = 8;
constexpr double kQuickPingInterval = 0.03;
constexpr double kPingInterval = 1.0;
constexpr std::int32_t kPetView = 1001;

}  // namespace

void BarePlayer::Connect(std::uint16_t port, int index) {
    std::string error;
    wire_ = EnetClientTransport::Connect("127.0.0.1", port, error);
    if (!wire_) fmt::print(stderr, "bare player {}: {}\n", index, error);
    // Integer division fills rooms in index order: player 237 lands in room 23.
    room_ = static_cast<std::uint16_t>(index / kPlayersPerRoom);
}

void BarePlayer::Service() {
    if (!wire_) return;
    events_.clear();
    wire_->Poll(events_, 0);
    const double now = SteadySeconds();
    for (const TransportEvent& event : events_) {
        if (event.type == TransportEvent::Type::Connected) {
            connected_ = true;
            std::vector<std::uint8_t> join(sizeof room_);
            std::memcpy(join.data(), &room_, sizeof room_);
            wire_->Send(Channel::Reliable, join);
            // Set once the request is sent, not when it is granted; a seat shows only when the
            // relay's Seats packet arrives.
            joined_ = true;
        } else if (event.type == TransportEvent::Type::Disconnected) {
            connected_ = false;
        } else if (!event.data.empty()) {
            Read(event.data, now);
        }
    }
    if (!connected_) return;
    if (now >= nextPing_) {
        // The next time counts from now rather than from the missed due time, so a late call
        // delays later pings instead of releasing a burst.
        nextPing_ = now + (clock_.SampleCount() < kQuickPings ? kQuickPingInterval : kPingInterval);
        wire_->Send(Channel::Unreliable, MessageCodec::EncodeClient(PingMessage{now}));
    }
    if (sending_ && now >= nextState_) {
        nextState_ = now + 1.0 / kStatesPerSecond;
        ByteWriter state;
        WritePetState(state, phase_);
        wire_->Send(Channel::Unreliable,
                    MessageCodec::EncodeClient(ViewStateRequestMessage{kPetView, state.Take()}));
    }
}

void BarePlayer::Read(const std::vector<std::uint8_t>& packet, double now) {
    // Service has already dropped empty packets, so the first byte exists.
    if (packet[0] == static_cast<std::uint8_t>(BareKind::Seats)) {
        if (packet.size() >= 2) seats_ = packet[1];
        return;
    }
    if (packet[0] == static_cast<std::uint8_t>(BareKind::Batch)) return ReadBatch(packet);
    std::string error;
    const auto echo = MessageCodec::DecodeClient(packet, error);
    // The echo carries only this player's own send time, so 0.0 fills the middle argument; the
    // class reads just the sample count and round trip from the clock.
    if (const auto* ping = echo ? std::get_if<PingMessage>(&*echo) : nullptr)
        clock_.AddSample(ping->clientTime, 0.0, now);
}

// Walks the entries behind the kind byte and the count. A batch with one 40-byte message is 45
// bytes: its length sits at offset 3, the message at 5. A cut-off entry ends the walk, but states
// before it stay counted.
void BarePlayer::ReadBatch(const std::vector<std::uint8_t>& packet) {
    std::uint16_t count = 0;
    std::size_t at = 1;
    if (packet.size() < at + sizeof count) return;
    std::memcpy(&count, packet.data() + at, sizeof count);
    at += sizeof count;
    for (std::uint16_t i = 0; i < count && at + sizeof(std::uint16_t) <= packet.size(); ++i) {
        std::uint16_t length = 0;
        std::memcpy(&length, packet.data() + at, sizeof length);
        at += sizeof length;
        if (at + length > packet.size()) return;
        std::string error;
        const auto message = MessageCodec::DecodeClient(
            std::span<const std::uint8_t>(packet.data() + at, length), error);
        if (const auto* state = message ? std::get_if<ViewStateRequestMessage>(&*message) : nullptr)
            tally.Record(state->state);
        // Advances even when the entry did not decode, so the next one is still found.
        at += length;
    }
}

}  // namespace bench::rooms

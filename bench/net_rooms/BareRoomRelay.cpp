#include "BareRoomRelay.h"

#include "LoadPlayer.h"
#include "ServerProcess.h"

#include "platform/net/EnetPeerSettings.h"
#include "platform/net/MessageCodec.h"
#include "platform/net/NetLimits.h"
#include "platform/net/NetServerSettings.h"
#include "platform/net/TransportEvent.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace bench::rooms {
namespace {

using namespace platform::net;

// The peers the room server's transport walks at this load: the slots in use and the margin of
// free ones it keeps for connects.
constexpr std::size_t kPeerWindow = kPlayers + 256;
constexpr int kMaxWaitMs = 5;
// ENet reads at most this many datagrams in one service call, and fewer when a connect or a
// disconnect ends the call; the socket is read again only then, as the room server does.
constexpr enet_uint32 kDatagramsPerServiceCall = 256;
constexpr int kMaxServiceCallsPerRead = 64;

struct HeldState {
    ENetPeer* sender = nullptr;
    ENetPacket* packet = nullptr;
};

struct BareRoom {
    std::vector<ENetPeer*> members;
    std::vector<HeldState> held;
};

std::size_t RoomOf(const ENetPeer* peer) {
    return reinterpret_cast<std::uintptr_t>(peer->data) - 1;
}

void Send(ENetPeer* peer, Channel channel, ENetPacket* packet) {
    if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) < 0 &&
        packet->referenceCount == 0)
        enet_packet_destroy(packet);
}

class BareRooms {
public:
    explicit BareRooms(ENetHost* host) : host_(host), rooms_(kRooms) {}

    /// Reads what arrived, waiting up to waitMs for it, and handles it; whether anything came.
    bool Read(enet_uint32 waitMs) {
        bool any = false;
        for (int calls = 0; calls < kMaxServiceCallsPerRead; ++calls) {
            const enet_uint32 receivedBefore = host_->totalReceivedPackets;
            ENetEvent event;
            int result = enet_host_service(host_, &event, calls == 0 ? waitMs : 0);
            const bool endedEarly =
                result < 0 || (result > 0 && event.type != ENET_EVENT_TYPE_RECEIVE) ||
                host_->totalReceivedPackets - receivedBefore >= kDatagramsPerServiceCall;
            for (; result > 0; result = enet_host_check_events(host_, &event)) {
                Handle(event);
                any = true;
            }
            if (!endedEarly) break;
        }
        return any;
    }

    /// Sends every room's held states to its players, one packet per receiver.
    void Relay() {
        for (BareRoom& room : rooms_) {
            if (room.held.empty()) continue;
            for (ENetPeer* receiver : room.members) RelayTo(room, receiver);
            for (const HeldState& held : room.held) enet_packet_destroy(held.packet);
            room.held.clear();
        }
    }

private:
    void Handle(const ENetEvent& event) {
        ENetPeer* peer = event.peer;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                ConfigureEnetPeer(peer, kServerProbeAfterMs);
                peer->data = nullptr;
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (peer->data) Leave(peer);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                MarkHeardFrom(peer, host_->serviceTime);
                Received(peer, event.channelID, event.packet);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }

    void Received(ENetPeer* peer, enet_uint8 channel, ENetPacket* packet) {
        const std::uint8_t* data = packet->data;
        const bool unreliable = channel == static_cast<enet_uint8>(Channel::Unreliable);
        if (!peer->data && !unreliable && packet->dataLength >= 2) {
            std::uint16_t room = 0;
            std::memcpy(&room, data, sizeof room);
            Join(peer, room);
        } else if (peer->data && unreliable && packet->dataLength > 0) {
            if (data[0] == MessageCodec::KindOf<ClientMessage, PingMessage>())
                return Send(peer, Channel::Unreliable, packet);
            rooms_[RoomOf(peer)].held.push_back(HeldState{peer, packet});
            return;
        }
        enet_packet_destroy(packet);
    }

    void Join(ENetPeer* peer, std::uint16_t index) {
        if (index >= rooms_.size()) return;
        BareRoom& room = rooms_[index];
        if (room.members.size() >= static_cast<std::size_t>(kPlayersPerRoom)) return;
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(index) + 1);
        room.members.push_back(peer);
        const std::uint8_t seats[] = {static_cast<std::uint8_t>(BareKind::Seats),
                                      static_cast<std::uint8_t>(room.members.size())};
        ENetPacket* packet = enet_packet_create(seats, sizeof seats, ENET_PACKET_FLAG_RELIABLE);
        for (ENetPeer* member : room.members) Send(member, Channel::Reliable, packet);
    }

    void Leave(ENetPeer* peer) {
        BareRoom& room = rooms_[RoomOf(peer)];
        std::erase(room.members, peer);
        std::erase_if(room.held, [&](const HeldState& held) {
            if (held.sender != peer) return false;
            enet_packet_destroy(held.packet);
            return true;
        });
        peer->data = nullptr;
    }

    void RelayTo(const BareRoom& room, ENetPeer* receiver) {
        std::size_t bytes = 3;
        std::uint16_t count = 0;
        for (const HeldState& held : room.held) {
            if (held.sender == receiver) continue;
            bytes += 2 + held.packet->dataLength;
            ++count;
        }
        if (count == 0) return;
        ENetPacket* packet = enet_packet_create(nullptr, bytes, 0);
        if (!packet) return;
        std::uint8_t* out = packet->data;
        *out++ = static_cast<std::uint8_t>(BareKind::Batch);
        std::memcpy(out, &count, sizeof count);
        out += sizeof count;
        for (const HeldState& held : room.held) {
            if (held.sender == receiver) continue;
            const auto length = static_cast<std::uint16_t>(held.packet->dataLength);
            std::memcpy(out, &length, sizeof length);
            std::memcpy(out + sizeof length, held.packet->data, length);
            out += sizeof length + length;
        }
        Send(receiver, Channel::Unreliable, packet);
    }

    ENetHost* host_;
    std::vector<BareRoom> rooms_;
};

}  // namespace

// The loop keeps the room server's cadence: a read waits on the socket until something arrives
// or a relay or flush is due, busy reads follow each other no sooner than the batch interval,
// states are relayed at the state interval and queued packets leave at the flush interval.
void ServeBareRooms(ServerReport& report) {
    // The process may have been forked from one whose ENet draws on the room server's free
    // lists; the floor allocates as ENet does by default.
    const ENetCallbacks plain{[](std::size_t size) { return std::malloc(size); },
                              [](void* memory) { std::free(memory); }, nullptr};
    ENetAddress bind{};
    enet_address_set_host(&bind, "127.0.0.1");
    ENetHost* host = enet_initialize_with_callbacks(ENET_VERSION, &plain) == 0
                         ? enet_host_create(&bind, kPeerWindow, kEnetChannels, 0, 0)
                         : nullptr;
    report.Port(host ? host->address.port : 0);  // ends the process without a host
    host->maximumPacketSize = NetLimits::kMaxClientPacket;
    host->maximumWaitingData = 64 * NetLimits::kMaxClientPacket;
    const NetServerSettings cadence;
    BareRooms rooms(host);
    double lastRead = SteadySeconds();
    bool busy = false;
    bool unflushed = false;
    double nextRelay = lastRead + cadence.viewStateInterval;
    double nextFlush = lastRead;
    for (;;) {
        report.Traffic(host->totalSentPackets, host->totalReceivedPackets);
        const double sinceRead = SteadySeconds() - lastRead;
        if (busy && sinceRead < cadence.batchInterval)
            std::this_thread::sleep_for(
                std::chrono::duration<double>(cadence.batchInterval - sinceRead));
        const double due = unflushed ? std::min(nextFlush, nextRelay) : nextRelay;
        const double untilDue = std::ceil((due - SteadySeconds()) * 1000.0);
        const auto wait = static_cast<enet_uint32>(std::clamp(untilDue, 0.0, 1.0 * kMaxWaitMs));
        busy = rooms.Read(wait);
        const double now = SteadySeconds();
        lastRead = now;
        unflushed = unflushed || busy;
        if (now >= nextRelay) {
            rooms.Relay();
            nextRelay = now + cadence.viewStateInterval;
            unflushed = true;
            nextFlush = now;
        }
        if (!unflushed || now < nextFlush) continue;
        enet_host_flush(host);
        unflushed = false;
        nextFlush = now + cadence.flushInterval;
    }
}

}  // namespace bench::rooms

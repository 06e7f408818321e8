#include "platform/net/EnetServerTransport.h"

#include "platform/net/EnetPeerSettings.h"
#include "platform/net/EnetStartup.h"
#include "platform/net/NetLimits.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace platform::net {
namespace {

// A connect that is never completed holds a peer slot, by ENet's default for up to 30 s. Half-open
// peers are given up after a few seconds, and once free slots run short (spoofed connects
// flooding in) after the time of one resend of ENet's answer, so the flood cannot fill them.
constexpr enet_uint32 kHalfOpenLimitMs = 3000;
constexpr enet_uint32 kHalfOpenLimitWhenShortMs = 800;
constexpr enet_uint32 kHalfOpenSweepMs = 100;
// Datagrams ENet cannot take (longer than its receive buffer) are skipped one by one; this many
// in one poll end it, so a socket that keeps failing cannot hold the loop.
constexpr int kMaxSkippedPerPoll = 1024;
// Service calls in one poll (each reads up to 256 datagrams): a flood that yields no events
// keeps the socket readable, and must not keep the poll from returning.
constexpr int kMaxServiceCallsPerPoll = 64;
// Datagrams one service call reads at most (ENet's own limit).
constexpr enet_uint32 kDatagramsPerServiceCall = 256;
// Free peer slots kept inside the part of the peer table ENet walks: more than one service call
// can fill with connects, so a new client always finds one.
constexpr std::size_t kFreeSlotsInWindow = kDatagramsPerServiceCall;
// Peers beyond the per-address limit that ENet still admits, so that the server can tell such
// a client why it is refused instead of leaving it to time out.
constexpr std::size_t kPerAddressAnswerRoom = 2;
// ENet probes a peer from whichever walk over the peers finds it due, and every service call
// walks them: each probe would leave in a datagram of its own. Between flushes the probes are
// parked (an interval ENet never reaches), so that a due probe rides in the flush that carries
// the peer's next packets. A peer the server has nothing for is probed alone this much later.
constexpr enet_uint32 kParkedProbeMs = 3'600'000;
constexpr enet_uint32 kLoneProbeSlackMs = 50;
constexpr enet_uint32 kLoneProbeScanMs = 25;
// Buffers of received packets kept for the next ones, so that a busy server does not allocate
// one per packet; large ones are let go, and the pool is bounded.
constexpr std::size_t kMaxSpareBuffers = 1024;
constexpr std::size_t kMaxSpareBufferBytes = 512;

enet_uint32 Flags(Channel channel) {
    return channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
}

ConnectionId IdOf(ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

std::string HostOf(const ENetAddress& address) {
    char text[64] = {};
    if (enet_address_get_host_ip(&address, text, sizeof text) != 0) return {};
    return text;
}

bool HalfOpen(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
           peer.state == ENET_PEER_STATE_CONNECTION_PENDING;
}

}  // namespace

struct EnetServerTransport::Host {
    struct Outgoing {
        ConnectionId connection = 0;
        Channel channel = Channel::Reliable;
        ENetPacket* packet = nullptr;
    };
    // What a tracked packet remembers, so that its release tells delivery from loss.
    struct Tracked {
        Host* host = nullptr;
        ConnectionId connection = 0;
        ENetPeer* peer = nullptr;
        std::uint64_t order = 0;
    };
    ENetHost* host = nullptr;
    std::unordered_map<ConnectionId, ENetPeer*> peers;
    ConnectionId nextId = 1;
    // Packets wait here until Flush, so that everything for one peer leaves in few datagrams.
    std::vector<Outgoing> outgoing;
    std::vector<ENetPacket*> created;
    // Lost tracked packets by the order they were sent in: ENet releases a gone peer's packets
    // by its own queues (resent ones, waiting ones), which is not that order.
    std::map<ConnectionId, std::map<std::uint64_t, std::vector<std::uint8_t>>> undelivered;
    std::uint64_t nextTrackedOrder = 0;
    // Per peer slot: the connect id of the half-open peer in it and when it was first seen.
    struct HalfOpenSince {
        enet_uint32 connectId = 0;
        enet_uint32 since = 0;
    };
    std::vector<HalfOpenSince> halfOpen;
    std::size_t freeSlots = 0;
    // The peer slots ENet was given; host->peerCount is the window of them in use (see FitWindow).
    std::size_t allocatedPeers = 0;
    enet_uint32 nextSweep = 0;
    bool swept = false;
    // Peers whose probes are let out for the flush under way, and when lone probes are next due.
    std::vector<ENetPeer*> probing;
    enet_uint32 nextLoneProbeScan = 0;
    // Buffers of handled packets, reused for the bytes of the next ones.
    std::vector<std::vector<std::uint8_t>> spareBuffers;

    /// Turns one ENet event into a transport event.
    void Dispatch(const ENetEvent& event, std::vector<TransportEvent>& events);
    /// Frees the slots of peers half-open too long (sooner when few slots are free).
    void SweepHalfOpen();
    /// Narrows the peers ENet walks in every service call and flush to the slots in use and a
    /// margin of free ones.
    void FitWindow();
    /// Lets a due probe of peer leave with the flush under way.
    void UnparkProbe(ENetPeer* peer);
    /// Lets out the probes of connected peers that nothing was sent to for too long.
    void UnparkLoneProbes();
    /// Parks the probes let out for the flush that has just been made.
    void ParkProbes();
    /// ENet releases a tracked packet: acknowledged while its peer is connected, lost otherwise.
    static void Released(ENetPacket* packet);
};

// ENet refuses silently once its peers are taken, so the server keeps some spare to answer
// "server is full" itself; past ENet's peer limit the sessions shrink to leave that spare.
EnetServerTransport::Capacity EnetServerTransport::WithHeadroom(std::size_t sessions,
                                                                std::size_t perAddress) {
    constexpr std::size_t kMaxPeers = ENET_PROTOCOL_MAXIMUM_PEER_ID;
    const auto headroom = [](std::size_t n) { return std::max<std::size_t>(64, n / 4); };
    Capacity capacity;
    capacity.peersPerAddress = perAddress;
    capacity.sessions = std::clamp<std::size_t>(sessions, 1, kMaxPeers - headroom(kMaxPeers));
    capacity.peers = capacity.sessions + headroom(capacity.sessions);
    return capacity;
}

std::unique_ptr<EnetServerTransport> EnetServerTransport::Listen(const std::string& address,
                                                                 std::uint16_t port,
                                                                 Capacity capacity,
                                                                 std::string& error) {
    if (!StartEnet()) {
        error = "the UDP library did not start";
        return nullptr;
    }
    ENetAddress bind{};
    bind.port = port;
    if (enet_address_set_host(&bind, address.c_str()) != 0) {
        error = "unknown address " + address;
        return nullptr;
    }
    const std::size_t peers =
        std::clamp<std::size_t>(capacity.peers, 1, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    ENetHost* host = enet_host_create(&bind, peers, kEnetChannels, 0, 0);
    if (!host) {
        error = "cannot listen on " + address + ":" + std::to_string(port);
        return nullptr;
    }
    host->maximumPacketSize = NetLimits::kMaxServerPacket;
    host->maximumWaitingData = 64 * NetLimits::kMaxClientPacket;
    if (capacity.peersPerAddress > 0)
        host->duplicatePeers = capacity.peersPerAddress + kPerAddressAnswerRoom;
    auto state = std::make_unique<Host>();
    state->host = host;
    state->allocatedPeers = host->peerCount;
    state->FitWindow();
    return std::unique_ptr<EnetServerTransport>(new EnetServerTransport(std::move(state)));
}

EnetServerTransport::EnetServerTransport(std::unique_ptr<Host> host) : host_(std::move(host)) {}

EnetServerTransport::~EnetServerTransport() {
    Flush();
    for (const auto& [id, peer] : host_->peers) enet_peer_disconnect_now(peer, 0);
    host_->host->peerCount = host_->allocatedPeers;
    enet_host_destroy(host_->host);
}

std::uint16_t EnetServerTransport::Port() const {
    return host_->host->address.port;
}

EnetServerTransport::Traffic EnetServerTransport::Counted() const {
    return Traffic{host_->host->totalSentPackets, host_->host->totalReceivedPackets};
}

void EnetServerTransport::Poll(std::vector<TransportEvent>& events, int waitMs) {
    host_->SweepHalfOpen();
    // The packet limit binds what peers send us while servicing; our own larger packets to
    // clients are checked against it only when queued in Flush.
    host_->host->maximumPacketSize = NetLimits::kMaxClientPacket;
    // Every service call walks all peers twice, so the wait is spent on the socket alone, and
    // another call follows only while the socket still holds datagrams. A failed call has
    // consumed the datagram it could not take: skip it and keep reading.
    if (waitMs > 0) {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        enet_socket_wait(host_->host->socket, &condition, static_cast<enet_uint32>(waitMs));
    }
    ENetEvent event;
    int skipped = 0;
    int handled = 0;
    for (int calls = 0; calls < kMaxServiceCallsPerPoll && handled < kMaxEnetEventsPerPoll;
         ++calls) {
        host_->FitWindow();
        const enet_uint32 receivedBefore = host_->host->totalReceivedPackets;
        int result = enet_host_service(host_->host, &event, 0);
        if (result < 0 && ++skipped <= kMaxSkippedPerPoll) continue;
        if (result < 0) break;
        // A call that returns no event, or a received packet, has read until the socket was
        // empty or its limit: ENet hands out received packets only after reading. A connect or
        // disconnect can end the reading early, and only then is the socket looked at again.
        // Datagrams that arrive meanwhile wait for the next poll instead of costing another
        // call (two more walks over the peers) for each few of them.
        const bool drained =
            (result == 0 || event.type == ENET_EVENT_TYPE_RECEIVE) &&
            host_->host->totalReceivedPackets - receivedBefore < kDatagramsPerServiceCall;
        for (; result > 0 && handled < kMaxEnetEventsPerPoll; ++handled) {
            host_->Dispatch(event, events);
            result = enet_host_check_events(host_->host, &event);
        }
        if (drained) break;
        enet_uint32 readable = ENET_SOCKET_WAIT_RECEIVE;
        if (enet_socket_wait(host_->host->socket, &readable, 0) != 0 ||
            !(readable & ENET_SOCKET_WAIT_RECEIVE))
            break;
    }
    host_->host->maximumPacketSize = NetLimits::kMaxServerPacket;
}

void EnetServerTransport::Host::Dispatch(const ENetEvent& event,
                                         std::vector<TransportEvent>& events) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            const ConnectionId id = nextId++;
            event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            peers[id] = event.peer;
            ConfigureEnetPeer(event.peer, kServerProbeAfterMs);
            event.peer->pingInterval = kParkedProbeMs;
            events.push_back(TransportEvent::Connected(id, HostOf(event.peer->address)));
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            const ConnectionId id = IdOf(event.peer);
            if (id != 0 && peers.erase(id) > 0)
                events.push_back(TransportEvent::Disconnected(id, "connection lost"));
            event.peer->data = nullptr;
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const ConnectionId id = IdOf(event.peer);
            MarkHeardFrom(event.peer, host->serviceTime);
            if (id != 0) {
                const auto* data = static_cast<const std::uint8_t*>(event.packet->data);
                std::vector<std::uint8_t> bytes;
                if (!spareBuffers.empty()) {
                    bytes = std::move(spareBuffers.back());
                    spareBuffers.pop_back();
                }
                bytes.assign(data, data + event.packet->dataLength);
                events.push_back(TransportEvent::Received(
                    id, event.channelID == 0 ? Channel::Reliable : Channel::Unreliable,
                    std::move(bytes)));
            }
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
    }
}

void EnetServerTransport::Host::SweepHalfOpen() {
    const enet_uint32 now = enet_time_get();
    if (swept && ENET_TIME_LESS(now, nextSweep)) return;
    swept = true;
    nextSweep = now + kHalfOpenSweepMs;
    halfOpen.resize(host->peerCount);
    const enet_uint32 limit =
        freeSlots < allocatedPeers / 4 ? kHalfOpenLimitWhenShortMs : kHalfOpenLimitMs;
    // Slots past the window are free.
    freeSlots = allocatedPeers - host->peerCount;
    for (std::size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer& peer = host->peers[i];
        HalfOpenSince& seen = halfOpen[i];
        if (!HalfOpen(peer)) {
            seen.connectId = 0;
        } else if (seen.connectId != peer.connectID) {
            seen = HalfOpenSince{peer.connectID, now};
        } else if (now - seen.since >= limit) {
            enet_peer_reset(&peer);
            seen.connectId = 0;
        }
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) ++freeSlots;
    }
}

// ENet gives a connect the first free slot, so the slots in use gather at the start; it walks
// only the first peerCount slots, and ignores datagrams for slots past them, which are free.
void EnetServerTransport::Host::FitWindow() {
    std::size_t used = host->peerCount;
    while (used > 0 && host->peers[used - 1].state == ENET_PEER_STATE_DISCONNECTED) --used;
    host->peerCount = std::min(allocatedPeers, used + kFreeSlotsInWindow);
}

void EnetServerTransport::Host::UnparkProbe(ENetPeer* peer) {
    if (peer->pingInterval != kParkedProbeMs) return;
    peer->pingInterval = kServerProbeAfterMs;
    probing.push_back(peer);
}

void EnetServerTransport::Host::UnparkLoneProbes() {
    const enet_uint32 now = enet_time_get();
    if (ENET_TIME_LESS(now, nextLoneProbeScan)) return;
    nextLoneProbeScan = now + kLoneProbeScanMs;
    for (std::size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer& peer = host->peers[i];
        if (peer.state == ENET_PEER_STATE_CONNECTED &&
            ENET_TIME_DIFFERENCE(now, peer.lastReceiveTime) >=
                kServerProbeAfterMs + kLoneProbeSlackMs)
            UnparkProbe(&peer);
    }
}

void EnetServerTransport::Host::ParkProbes() {
    for (ENetPeer* peer : probing) peer->pingInterval = kParkedProbeMs;
    probing.clear();
}

void EnetServerTransport::Host::Released(ENetPacket* packet) {
    auto* tracked = static_cast<Tracked*>(packet->userData);
    const bool lost = tracked->peer == nullptr ||
                      tracked->peer->state == ENET_PEER_STATE_DISCONNECTED ||
                      tracked->peer->state == ENET_PEER_STATE_ZOMBIE;
    if (lost) {
        const auto* data = static_cast<const std::uint8_t*>(packet->data);
        tracked->host->undelivered[tracked->connection].emplace(
            tracked->order, std::vector<std::uint8_t>(data, data + packet->dataLength));
    }
    delete tracked;
}

void EnetServerTransport::Send(ConnectionId connection, Channel channel,
                               std::span<const std::uint8_t> bytes) {
    Broadcast(std::span<const ConnectionId>(&connection, 1), channel, bytes);
}

void EnetServerTransport::Broadcast(std::span<const ConnectionId> connections, Channel channel,
                                    std::span<const std::uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), Flags(channel));
    if (!packet) return;
    host_->created.push_back(packet);
    for (ConnectionId connection : connections)
        host_->outgoing.push_back(Host::Outgoing{connection, channel, packet});
}

void EnetServerTransport::SendTracked(ConnectionId connection,
                                      std::span<const std::uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return;
    packet->userData =
        new Host::Tracked{host_.get(), connection, nullptr, host_->nextTrackedOrder++};
    packet->freeCallback = &Host::Released;
    host_->created.push_back(packet);
    host_->outgoing.push_back(Host::Outgoing{connection, Channel::Reliable, packet});
}

std::vector<std::vector<std::uint8_t>> EnetServerTransport::TakeUndelivered(
    ConnectionId connection) {
    // Tracked packets still queued for a gone connection are released, and so noted, by Flush.
    Flush();
    const auto it = host_->undelivered.find(connection);
    if (it == host_->undelivered.end()) return {};
    std::vector<std::vector<std::uint8_t>> packets;
    packets.reserve(it->second.size());
    for (auto& [order, bytes] : it->second) packets.push_back(std::move(bytes));
    host_->undelivered.erase(it);
    return packets;
}

void EnetServerTransport::Disconnect(ConnectionId connection) {
    Flush();
    const auto it = host_->peers.find(connection);
    if (it == host_->peers.end()) return;
    it->second->data = nullptr;
    enet_peer_disconnect_later(it->second, 0);
    host_->peers.erase(it);
}

void EnetServerTransport::Flush() {
    // ENet's flush walks all peers. With nothing of ours to send and no probe due, its own
    // acknowledgements wait for the next poll, which sends them before it reads.
    const bool sending = !host_->outgoing.empty();
    for (const Host::Outgoing& out : host_->outgoing) {
        const auto it = host_->peers.find(out.connection);
        if (it == host_->peers.end()) continue;
        if (out.packet->freeCallback == &Host::Released)
            static_cast<Host::Tracked*>(out.packet->userData)->peer = it->second;
        enet_peer_send(it->second, static_cast<enet_uint8>(out.channel), out.packet);
        host_->UnparkProbe(it->second);
    }
    for (ENetPacket* packet : host_->created)
        if (packet->referenceCount == 0) enet_packet_destroy(packet);
    host_->outgoing.clear();
    host_->created.clear();
    host_->UnparkLoneProbes();
    if (sending || !host_->probing.empty()) enet_host_flush(host_->host);
    host_->ParkProbes();
}

void EnetServerTransport::Recycle(std::vector<TransportEvent>& events) {
    std::vector<std::vector<std::uint8_t>>& spare = host_->spareBuffers;
    for (TransportEvent& event : events) {
        if (spare.size() >= kMaxSpareBuffers) break;
        if (event.data.capacity() > 0 && event.data.capacity() <= kMaxSpareBufferBytes)
            spare.push_back(std::move(event.data));
    }
    events.clear();
}

}  // namespace platform::net

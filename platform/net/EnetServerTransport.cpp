#include "platform/net/EnetServerTransport.h"

#include "platform/net/EnetPeerSettings.h"
#include "platform/net/NetLimits.h"

#include <enet/enet.h>

#include <algorithm>

namespace platform::net {
namespace {

enet_uint32 Flags(Channel channel) {
    return channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
}

ConnectionId IdOf(ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace

struct EnetServerTransport::Host {
    struct Outgoing {
        ConnectionId connection = 0;
        Channel channel = Channel::Reliable;
        ENetPacket* packet = nullptr;
    };
    ENetHost* host = nullptr;
    std::map<ConnectionId, ENetPeer*> peers;
    ConnectionId nextId = 1;
    // Packets wait here until Flush, so that everything for one peer leaves in few datagrams.
    std::vector<Outgoing> outgoing;
    std::vector<ENetPacket*> created;

    /// Turns one ENet event into a transport event.
    void Dispatch(const ENetEvent& event, std::vector<TransportEvent>& events);
};

std::unique_ptr<EnetServerTransport> EnetServerTransport::Listen(const std::string& address,
                                                                 std::uint16_t port,
                                                                 std::size_t maxConnections,
                                                                 std::string& error) {
    // enet_initialize only prepares the socket layer on Windows; repeated calls are harmless.
    if (enet_initialize() != 0) {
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
        std::clamp<std::size_t>(maxConnections, 1, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    ENetHost* host = enet_host_create(&bind, peers, kEnetChannels, 0, 0);
    if (!host) {
        error = "cannot listen on " + address + ":" + std::to_string(port);
        return nullptr;
    }
    host->maximumPacketSize = NetLimits::kMaxServerPacket;
    host->maximumWaitingData = 4 * NetLimits::kMaxServerPacket;
    auto state = std::make_unique<Host>();
    state->host = host;
    return std::unique_ptr<EnetServerTransport>(new EnetServerTransport(std::move(state)));
}

EnetServerTransport::EnetServerTransport(std::unique_ptr<Host> host) : host_(std::move(host)) {}

EnetServerTransport::~EnetServerTransport() {
    Flush();
    for (const auto& [id, peer] : host_->peers) enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(host_->host);
}

std::uint16_t EnetServerTransport::Port() const {
    return host_->host->address.port;
}

void EnetServerTransport::Poll(std::vector<TransportEvent>& events, int waitMs) {
    ENetEvent event;
    auto wait = static_cast<enet_uint32>(std::max(0, waitMs));
    // Each service call reads a bounded number of datagrams; call again until the socket is dry.
    for (int handled = 0; handled < kMaxEnetEventsPerPoll; wait = 0) {
        int result = enet_host_service(host_->host, &event, wait);
        if (result <= 0) break;
        for (; result > 0 && handled < kMaxEnetEventsPerPoll; ++handled) {
            host_->Dispatch(event, events);
            result = enet_host_check_events(host_->host, &event);
        }
    }
}

void EnetServerTransport::Host::Dispatch(const ENetEvent& event,
                                         std::vector<TransportEvent>& events) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            const ConnectionId id = nextId++;
            event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            peers[id] = event.peer;
            ConfigureEnetPeer(event.peer);
            events.push_back(TransportEvent::Connected(id));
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
            if (id != 0) {
                const auto* data = static_cast<const std::uint8_t*>(event.packet->data);
                events.push_back(TransportEvent::Received(
                    id, event.channelID == 0 ? Channel::Reliable : Channel::Unreliable,
                    std::vector<std::uint8_t>(data, data + event.packet->dataLength)));
            }
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
    }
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

void EnetServerTransport::Disconnect(ConnectionId connection) {
    Flush();
    const auto it = host_->peers.find(connection);
    if (it == host_->peers.end()) return;
    it->second->data = nullptr;
    enet_peer_disconnect_later(it->second, 0);
    host_->peers.erase(it);
}

void EnetServerTransport::Flush() {
    for (const Host::Outgoing& out : host_->outgoing) {
        const auto it = host_->peers.find(out.connection);
        if (it != host_->peers.end())
            enet_peer_send(it->second, static_cast<enet_uint8>(out.channel), out.packet);
    }
    for (ENetPacket* packet : host_->created)
        if (packet->referenceCount == 0) enet_packet_destroy(packet);
    host_->outgoing.clear();
    host_->created.clear();
    enet_host_flush(host_->host);
}

}  // namespace platform::net

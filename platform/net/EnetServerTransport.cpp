#include "platform/net/EnetServerTransport.h"

#include "platform/net/NetLimits.h"

#include <enet/enet.h>

#include <algorithm>

namespace platform::net {
namespace {

constexpr std::size_t kChannels = 2;
constexpr int kMaxEventsPerPoll = 100000;

enet_uint32 Flags(Channel channel) {
    return channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
}

ConnectionId IdOf(ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace

struct EnetServerTransport::Host {
    ENetHost* host = nullptr;
    std::map<ConnectionId, ENetPeer*> peers;
    ConnectionId nextId = 1;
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
    ENetHost* host = enet_host_create(&bind, peers, kChannels, 0, 0);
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
    for (const auto& [id, peer] : host_->peers) enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(host_->host);
}

std::uint16_t EnetServerTransport::Port() const {
    return host_->host->address.port;
}

void EnetServerTransport::Poll(std::vector<TransportEvent>& events, int waitMs) {
    ENetEvent event;
    int result =
        enet_host_service(host_->host, &event, static_cast<enet_uint32>(std::max(0, waitMs)));
    for (int handled = 0; result > 0 && handled < kMaxEventsPerPoll; ++handled) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                const ConnectionId id = host_->nextId++;
                event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
                host_->peers[id] = event.peer;
                events.push_back(TransportEvent::Connected(id));
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                const ConnectionId id = IdOf(event.peer);
                if (id != 0 && host_->peers.erase(id) > 0)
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
        result = enet_host_check_events(host_->host, &event);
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
    for (ConnectionId connection : connections) {
        const auto it = host_->peers.find(connection);
        if (it != host_->peers.end())
            enet_peer_send(it->second, static_cast<enet_uint8>(channel), packet);
    }
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void EnetServerTransport::Disconnect(ConnectionId connection) {
    const auto it = host_->peers.find(connection);
    if (it == host_->peers.end()) return;
    it->second->data = nullptr;
    enet_peer_disconnect_later(it->second, 0);
    host_->peers.erase(it);
}

void EnetServerTransport::Flush() {
    enet_host_flush(host_->host);
}

}  // namespace platform::net

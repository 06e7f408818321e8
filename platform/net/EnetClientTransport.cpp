/*
 * Runs one ENet host with a single peer, the server. Connect only starts the handshake; the caller
 * must keep calling Poll, which drives ENet, turns its events into transport events and sends what
 * is queued. Send hands packets to ENet without flushing them. Once the connection is lost or
 * Disconnect is called, the shared closed flag turns Poll, Send and Disconnect into no-ops, and
 * only destruction remains.
 */
#include "platform/net/EnetClientTransport.h"

#include "platform/net/EnetPeerSettings.h"
#include "platform/net/EnetStartup.h"
#include "platform/net/NetLimits.h"

#include <enet/enet.h>

#include <algorithm>

namespace platform::net {
// The peer lives inside the host's storage, so it must not be used after the host is destroyed.
struct EnetClientTransport::Host {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool closed = false;
};

std::unique_ptr<EnetClientTransport> EnetClientTransport::Connect(const std::string& host,
                                                                  std::uint16_t port,
                                                                  std::string& error,
                                                                  const std::string& localAddress) {
    if (!StartEnet()) {
        error = "the UDP library did not start";
        return nullptr;
    }
    ENetAddress address{};
    address.port = port;
    // Accepts names as well as numeric addresses, so it can block on a DNS lookup.
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        error = "unknown host " + host;
        return nullptr;
    }
    ENetAddress local{};
    if (!localAddress.empty() && enet_address_set_host_ip(&local, localAddress.c_str()) != 0) {
        error = "unknown local address " + localAddress;
        return nullptr;
    }
    ENetHost* enetHost =
        enet_host_create(localAddress.empty() ? nullptr : &local, 1, kEnetChannels, 0, 0);
    if (!enetHost) {
        error = "cannot open a UDP socket";
        return nullptr;
    }
    // ENet applies this limit to packets sent as well as received.
    enetHost->maximumPacketSize = NetLimits::kMaxServerPacket;
    ENetPeer* peer = enet_host_connect(enetHost, &address, kEnetChannels, 0);
    if (!peer) {
        enet_host_destroy(enetHost);
        error = "cannot start a connection";
        return nullptr;
    }
    auto state = std::make_unique<Host>();
    state->host = enetHost;
    state->peer = peer;
    return std::unique_ptr<EnetClientTransport>(new EnetClientTransport(std::move(state)));
}

EnetClientTransport::EnetClientTransport(std::unique_ptr<Host> host) : host_(std::move(host)) {}

EnetClientTransport::~EnetClientTransport() {
    // Notifies the server at once without waiting for an answer, because destroying the host ends
    // all servicing.
    if (!host_->closed) enet_peer_disconnect_now(host_->peer, 0);
    enet_host_destroy(host_->host);
}

void EnetClientTransport::Poll(std::vector<TransportEvent>& events, int waitMs) {
    if (host_->closed) return;
    ENetEvent event;
    // A negative wait would become a huge unsigned one, so it is raised to 0.
    int result =
        enet_host_service(host_->host, &event, static_cast<enet_uint32>(std::max(0, waitMs)));
    for (int handled = 0; result > 0 && handled < kMaxEnetEventsPerPoll; ++handled) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                ConfigureEnetPeer(event.peer, kClientProbeAfterMs);
                events.push_back(TransportEvent::Connected(0));
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                // A connection attempt that times out also ends here, without a Connected event
                // before it.
                host_->closed = true;
                events.push_back(TransportEvent::Disconnected(0, "connection to the server lost"));
                return;
            case ENET_EVENT_TYPE_RECEIVE: {
                MarkHeardFrom(event.peer, host_->host->serviceTime);
                const auto* data = static_cast<const std::uint8_t*>(event.packet->data);
                // The bytes are copied because the packet is destroyed right after; a received
                // packet belongs to the caller.
                events.push_back(TransportEvent::Received(
                    0, event.channelID == 0 ? Channel::Reliable : Channel::Unreliable,
                    std::vector<std::uint8_t>(data, data + event.packet->dataLength)));
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        // Takes only events ENet already holds, so waitMs is spent at most once per poll.
        result = enet_host_check_events(host_->host, &event);
    }
    enet_host_flush(host_->host);
}

void EnetClientTransport::Send(Channel channel, std::span<const std::uint8_t> bytes) {
    if (host_->closed) return;
    ENetPacket* packet = enet_packet_create(
        bytes.data(), bytes.size(), channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet takes ownership only when the send succeeds, so a refused packet is freed here. It
    // refuses while the peer is not connected, so anything sent before the Connected event is
    // dropped.
    if (packet && enet_peer_send(host_->peer, static_cast<enet_uint8>(channel), packet) < 0)
        enet_packet_destroy(packet);
}

void EnetClientTransport::Disconnect() {
    if (host_->closed) return;
    // Poll returns at once from here on, so no event follows and the disconnect notice has to be
    // flushed here.
    host_->closed = true;
    enet_peer_disconnect(host_->peer, 0);
    enet_host_flush(host_->host);
}

}  // namespace platform::net

/*
 * Simulates connections inside one process, with all state held in the network and no thread of
 * its own. Each endpoint is an index into the inboxes, and each link joins a client side and a
 * server side. Send queues reliable bytes in the side's channel and puts unreliable ones straight
 * on the wire, a queue ordered by due time. Pump then moves reliable packets to the wire, delivers
 * what is due into inboxes and ends links that have finished closing; TakeEvents empties an inbox
 * for its transport.
 */
#include "platform/net/LoopbackNetwork.h"

#include "platform/net/LoopbackClientTransport.h"
#include "platform/net/LoopbackServerTransport.h"

#include <chrono>

namespace platform::net {

LoopbackNetwork::LoopbackNetwork(std::uint32_t seed, std::function<double()> clock)
    : clock_(std::move(clock)), random_(seed) {
    if (!clock_) {
        clock_ = [] {
            return std::chrono::duration<double>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
}

std::unique_ptr<ServerTransport> LoopbackNetwork::Listen(const std::string& address) {
    if (listeners_.contains(address)) return nullptr;
    const int endpoint = AddEndpoint();
    listeners_[address] = endpoint;
    return std::make_unique<LoopbackServerTransport>(*this, endpoint, address);
}

std::unique_ptr<ClientTransport> LoopbackNetwork::Connect(const std::string& address) {
    const int endpoint = AddEndpoint();
    const auto listener = listeners_.find(address);
    // The client still gets a working transport: its first poll reports the disconnection, and
    // since link numbers start at 1, its sends and closes on link 0 find nothing.
    if (listener == listeners_.end()) {
        Push(endpoint, TransportEvent::Disconnected(0, "nobody listens on " + address));
        return std::make_unique<LoopbackClientTransport>(*this, endpoint, 0);
    }
    const ConnectionId link = nextLink_++;
    Link& entry = links_[link];
    entry.client.endpoint = endpoint;
    entry.server.endpoint = listener->second;
    // Connection events go straight to the inboxes, so loss and delay never touch them. The client
    // knows its only connection as 0, the server knows it by link number.
    Push(endpoint, TransportEvent::Connected(0));
    Push(listener->second, TransportEvent::Connected(link));
    return std::make_unique<LoopbackClientTransport>(*this, endpoint, link);
}

void LoopbackNetwork::Pump() {
    const double now = Now();
    for (auto& [id, link] : links_) {
        for (const bool fromServer : {false, true}) {
            Side& side = fromServer ? link.server : link.client;
            // First sends leave here too, since Send only queues reliable bytes.
            for (const ReliableChannel::Outgoing& out :
                 side.reliable.Due(now, conditions.resendTimeout)) {
                Put(MakePacket(id, !fromServer, Channel::Reliable, out.sequence, *out.bytes));
            }
        }
    }
    // Deliver may put an acknowledgement on the wire during this loop. With no delay and a clock
    // standing still, its due time equals now, so data and acknowledgement both pass in one Pump.
    while (!wire_.empty() && wire_.top().due <= now) {
        Packet packet = wire_.top();
        wire_.pop();
        Deliver(packet);
    }
    // Finish erases from links_, so the ids are gathered first to keep the loop's iterator valid.
    std::vector<ConnectionId> finished;
    for (const auto& [id, link] : links_) {
        if ((link.client.closing && link.client.reliable.Idle()) ||
            (link.server.closing && link.server.reliable.Idle()))
            finished.push_back(id);
    }
    for (ConnectionId id : finished) Finish(id, "closed by the other end");
}

double LoopbackNetwork::Now() const {
    return clock_();
}

int LoopbackNetwork::AddEndpoint() {
    // Inboxes are only ever appended, so an endpoint's index stays valid after its transport is
    // gone.
    inboxes_.emplace_back();
    return static_cast<int>(inboxes_.size()) - 1;
}

void LoopbackNetwork::RemoveServer(int endpoint, const std::string& address) {
    listeners_.erase(address);
    std::vector<ConnectionId> dropped;
    for (const auto& [id, link] : links_)
        if (link.server.endpoint == endpoint) dropped.push_back(id);
    // Each client left behind finds "connection lost" in its inbox.
    for (ConnectionId id : dropped) Close(id, true, false);
}

void LoopbackNetwork::Send(ConnectionId link, bool fromServer, Channel channel,
                           std::span<const std::uint8_t> bytes) {
    const auto it = links_.find(link);
    if (it == links_.end()) return;
    Side& side = fromServer ? it->second.server : it->second.client;
    // A closing side takes no new packets, which lets its reliable channel run dry so that Pump
    // can end the link.
    if (side.closing) return;
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    if (channel == Channel::Reliable)
        side.reliable.Queue(std::move(copy));
    else
        Put(MakePacket(link, !fromServer, Channel::Unreliable, 0, std::move(copy)));
}

void LoopbackNetwork::Close(ConnectionId link, bool fromServer, bool graceful) {
    const auto it = links_.find(link);
    if (it == links_.end()) return;
    // A graceful close only marks the side; the link lives on until Pump finds that side's channel
    // idle.
    if (graceful) {
        (fromServer ? it->second.server : it->second.client).closing = true;
        return;
    }
    const Side& other = fromServer ? it->second.client : it->second.server;
    Push(other.endpoint, TransportEvent::Disconnected(fromServer ? 0 : link, "connection lost"));
    // Packets of this link still on the wire are discarded by Deliver, which no longer finds it.
    links_.erase(it);
}

void LoopbackNetwork::TakeEvents(int endpoint, std::vector<TransportEvent>& events) {
    auto& inbox = inboxes_[static_cast<std::size_t>(endpoint)];
    for (TransportEvent& event : inbox) events.push_back(std::move(event));
    inbox.clear();
}

LoopbackNetwork::Packet LoopbackNetwork::MakePacket(ConnectionId link, bool toServer,
                                                    Channel channel, std::uint32_t sequence,
                                                    std::vector<std::uint8_t> bytes) {
    Packet packet;
    packet.link = link;
    packet.toServer = toServer;
    packet.channel = channel;
    packet.sequence = sequence;
    packet.bytes = std::move(bytes);
    return packet;
}

void LoopbackNetwork::Put(Packet packet) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Acknowledgements pass through here as well, so they can be lost like data.
    if (conditions.lossRate > 0.0 && unit(random_) < conditions.lossRate) return;
    // With delay 0.05 and jitter 0.02, a packet falls due 0.05 to 0.07 seconds from now, so a
    // later one may overtake it. Equal due times are settled by order, first put first out.
    packet.due = Now() + conditions.delay + conditions.jitter * unit(random_);
    packet.order = order_++;
    wire_.push(std::move(packet));
}

void LoopbackNetwork::Deliver(Packet& packet) {
    const auto it = links_.find(packet.link);
    if (it == links_.end()) return;
    Side& destination = packet.toServer ? it->second.server : it->second.client;
    const ConnectionId connection = packet.toServer ? packet.link : 0;
    if (packet.ack) {
        destination.reliable.Acknowledge(packet.sequence);
        return;
    }
    if (packet.channel == Channel::Unreliable) {
        Push(destination.endpoint,
             TransportEvent::Received(connection, Channel::Unreliable, std::move(packet.bytes)));
        return;
    }
    std::vector<std::vector<std::uint8_t>> deliver;
    // One arrival may release no packets, or several at once, but it is acknowledged in every
    // case; otherwise a sender whose acknowledgement was lost would keep resending.
    const std::uint32_t ack =
        destination.reliable.Receive(packet.sequence, std::move(packet.bytes), deliver);
    for (auto& bytes : deliver)
        Push(destination.endpoint,
             TransportEvent::Received(connection, Channel::Reliable, std::move(bytes)));
    Packet ackPacket = MakePacket(packet.link, !packet.toServer, Channel::Reliable, ack, {});
    ackPacket.ack = true;
    Put(std::move(ackPacket));
}

void LoopbackNetwork::Push(int endpoint, TransportEvent event) {
    inboxes_[static_cast<std::size_t>(endpoint)].push_back(std::move(event));
}

void LoopbackNetwork::Finish(ConnectionId link, const std::string& reason) {
    const auto it = links_.find(link);
    if (it == links_.end()) return;
    // An end that asked to close gets no event; if both did, the link vanishes silently.
    if (!it->second.client.closing)
        Push(it->second.client.endpoint, TransportEvent::Disconnected(0, reason));
    if (!it->second.server.closing)
        Push(it->second.server.endpoint, TransportEvent::Disconnected(link, reason));
    links_.erase(it);
}

}  // namespace platform::net

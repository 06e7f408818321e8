#pragma once

#include "platform/net/ClientTransport.h"
#include "platform/net/LoopbackConditions.h"
#include "platform/net/ReliableChannel.h"
#include "platform/net/ServerTransport.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace platform::net {

class LoopbackServerTransport;
class LoopbackClientTransport;

/// An in-process network for tests: servers listen on names, clients connect to them, and
/// packets travel through a simulated wire with settable loss, delay and reordering. Everything
/// happens when a transport polls; the network must outlive its transports.
class LoopbackNetwork {
public:
    /// A network with a fixed random seed and a clock in seconds (the steady clock when empty).
    explicit LoopbackNetwork(std::uint32_t seed = 1, std::function<double()> clock = {});
    LoopbackNetwork(const LoopbackNetwork&) = delete;
    LoopbackNetwork& operator=(const LoopbackNetwork&) = delete;

    /// How the wire misbehaves; may be changed at any time.
    LoopbackConditions conditions;

    /// A server transport listening on address; empty when the address is taken.
    std::unique_ptr<ServerTransport> Listen(const std::string& address);
    /// A client transport connecting to address (it reports a disconnection when nobody listens).
    std::unique_ptr<ClientTransport> Connect(const std::string& address);
    /// Moves due packets: resends unacknowledged ones and delivers those whose delay has passed.
    void Pump();
    /// Packets on the wire.
    std::size_t InFlight() const { return wire_.size(); }

private:
    friend class LoopbackServerTransport;
    friend class LoopbackClientTransport;

    struct Side {
        int endpoint = -1;
        ReliableChannel reliable;
        bool closing = false;
    };
    struct Link {
        Side client;
        Side server;
        bool open = true;
    };
    struct Packet {
        double due = 0.0;
        std::uint64_t order = 0;
        ConnectionId link = 0;
        bool toServer = false;
        bool ack = false;
        Channel channel = Channel::Reliable;
        std::uint32_t sequence = 0;
        std::vector<std::uint8_t> bytes;
        bool operator>(const Packet& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    double Now() const;
    int AddEndpoint();
    void RemoveServer(int endpoint, const std::string& address);
    void Send(ConnectionId link, bool fromServer, Channel channel,
              std::span<const std::uint8_t> bytes);
    void Close(ConnectionId link, bool fromServer, bool graceful);
    void TakeEvents(int endpoint, std::vector<TransportEvent>& events);
    static Packet MakePacket(ConnectionId link, bool toServer, Channel channel,
                             std::uint32_t sequence, std::vector<std::uint8_t> bytes);
    void Put(Packet packet);
    void Deliver(Packet& packet);
    void Push(int endpoint, TransportEvent event);
    void Finish(ConnectionId link, const std::string& reason);

    std::function<double()> clock_;
    std::mt19937 random_;
    std::uint64_t order_ = 0;
    std::map<std::string, int> listeners_;
    std::vector<std::deque<TransportEvent>> inboxes_;
    std::map<ConnectionId, Link> links_;
    ConnectionId nextLink_ = 1;
    std::priority_queue<Packet, std::vector<Packet>, std::greater<>> wire_;
};

}  // namespace platform::net

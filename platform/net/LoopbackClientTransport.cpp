/*
 * Turns a client's calls into calls on the shared LoopbackNetwork, naming its own link and the
 * client side of it; a poll moves the traffic of both ends.
 */
#include "platform/net/LoopbackClientTransport.h"

#include "platform/net/LoopbackNetwork.h"

namespace platform::net {

LoopbackClientTransport::LoopbackClientTransport(LoopbackNetwork& network, int endpoint,
                                                 ConnectionId link)
    : network_(network), endpoint_(endpoint), link_(link) {}

LoopbackClientTransport::~LoopbackClientTransport() {
    // Link 0 is never in the network's table, so nothing happens for a refused client.
    network_.Close(link_, false, false);
}

void LoopbackClientTransport::Poll(std::vector<TransportEvent>& events, int) {
    network_.Pump();
    network_.TakeEvents(endpoint_, events);
}

void LoopbackClientTransport::Send(Channel channel, std::span<const std::uint8_t> bytes) {
    network_.Send(link_, false, channel, bytes);
}

void LoopbackClientTransport::Disconnect() {
    network_.Close(link_, false, true);
}

}  // namespace platform::net

/*
 * Serves as the listening end by passing its calls to the shared LoopbackNetwork as the server
 * side, with link numbers used directly as connection ids.
 */
#include "platform/net/LoopbackServerTransport.h"

#include "platform/net/LoopbackNetwork.h"

namespace platform::net {

LoopbackServerTransport::LoopbackServerTransport(LoopbackNetwork& network, int endpoint,
                                                 std::string address)
    : network_(network), endpoint_(endpoint), address_(std::move(address)) {}

LoopbackServerTransport::~LoopbackServerTransport() {
    // The address becomes free for another Listen, and links still open are cut without waiting
    // for queued packets.
    network_.RemoveServer(endpoint_, address_);
}

void LoopbackServerTransport::Poll(std::vector<TransportEvent>& events, int) {
    // The wait time is ignored: a poll returns at once, with or without events.
    network_.Pump();
    network_.TakeEvents(endpoint_, events);
}

void LoopbackServerTransport::Send(ConnectionId connection, Channel channel,
                                   std::span<const std::uint8_t> bytes) {
    network_.Send(connection, true, channel, bytes);
}

void LoopbackServerTransport::Disconnect(ConnectionId connection) {
    network_.Close(connection, true, true);
}

}  // namespace platform::net

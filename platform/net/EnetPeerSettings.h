#pragma once

#include <cstddef>

struct _ENetPeer;

namespace platform::net {

/// ENet channels of every connection: 0 reliable and ordered, 1 unreliable.
inline constexpr std::size_t kEnetChannels = 2;
/// Most ENet events handled in one poll, so one busy peer cannot hold up a frame for ever.
inline constexpr int kMaxEnetEventsPerPoll = 100000;

/// Sets up a newly connected ENet peer the same way on both ends: keep-alive probes every 2 s
/// (ENet's default of 0.5 s costs a datagram and its acknowledgement per player twice a second;
/// loss is still noticed by the timeouts), and no throttle, because the game's own send rates
/// bound the traffic and the throttle would drop view states when round trips vary.
void ConfigureEnetPeer(_ENetPeer* peer);

}  // namespace platform::net

#pragma once

#include <cstddef>

struct _ENetPeer;

namespace platform::net {

/// ENet channels of every connection: 0 reliable and ordered, 1 unreliable.
inline constexpr std::size_t kEnetChannels = 2;
/// Most ENet events handled in one poll, so one busy peer cannot hold up a frame for ever.
inline constexpr int kMaxEnetEventsPerPoll = 100000;

/// Sets up a newly connected ENet peer the same way on both ends. A peer that has not been
/// heard from for 0.25 s is probed, and one that acknowledges nothing of four sends over at
/// least 0.8 s, or of anything for 1.5 s, is given up,
/// so a vanished player (above all a room's master) is noticed within 2 s instead of ENet's
/// default of up to 30 s. No throttle, because the game's own send rates bound the traffic and
/// the throttle would drop view states when round trips vary.
void ConfigureEnetPeer(_ENetPeer* peer);

}  // namespace platform::net

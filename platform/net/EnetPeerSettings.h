#pragma once

#include <cstddef>
#include <cstdint>

struct _ENetPeer;

namespace platform::net {

/// ENet channels of every connection: 0 reliable and ordered, 1 unreliable.
inline constexpr std::size_t kEnetChannels = 2;
/// Most ENet events handled in one poll, so one busy peer cannot hold up a frame for ever.
inline constexpr int kMaxEnetEventsPerPoll = 100000;
/// Milliseconds after the last acknowledgement at which the server probes a client: short, so
/// that a vanished player (above all a room's master) is noticed within 2 s.
inline constexpr std::uint32_t kServerProbeAfterMs = 250;
/// Milliseconds after the last acknowledgement at which a client probes the server. Only the
/// client waits on it, so it is longer: every probe costs the server a datagram to answer.
inline constexpr std::uint32_t kClientProbeAfterMs = 1000;

/// Sets up a newly connected ENet peer the same way on both ends. A peer that has not answered
/// for probeAfterMs is probed, and one that acknowledges nothing of four sends over at least
/// 0.8 s, or of anything for 1.5 s, is given up, so a vanished player (above all a room's master)
/// is noticed within 2 s instead of ENet's default of up to 30 s. No throttle, because the game's
/// own send rates bound the traffic and the throttle would drop view states when round trips vary.
void ConfigureEnetPeer(_ENetPeer* peer, std::uint32_t probeAfterMs);
/// Counts a packet received from peer at the host's serviceTime as a sign of life, so that a
/// peer whose packets keep coming is not probed.
void MarkHeardFrom(_ENetPeer* peer, std::uint32_t serviceTime);

}  // namespace platform::net

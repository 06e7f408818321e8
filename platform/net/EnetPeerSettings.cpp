#include "platform/net/EnetPeerSettings.h"

#include <enet/enet.h>

namespace platform::net {

void ConfigureEnetPeer(ENetPeer* peer, std::uint32_t probeAfterMs) {
    // ENet doubles the wait before each resend and checks the limits only when a resend falls
    // due, so with its default of 32-fold waits a round trip of a few tens of milliseconds
    // pushed the give-up past 2.5 s. After four sends (an eight-fold wait) the shorter bound
    // applies, which a frame-paced peer on a fast link reaches well within 2 s.
    constexpr enet_uint32 kRetriesBeforeGivingUp = 8;
    constexpr enet_uint32 kGiveUpAfterRetriesMs = 800;
    constexpr enet_uint32 kGiveUpAfterMs = 1500;
    enet_peer_ping_interval(peer, probeAfterMs);
    enet_peer_timeout(peer, kRetriesBeforeGivingUp, kGiveUpAfterRetriesMs, kGiveUpAfterMs);
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

// ENet counts a peer as heard from only when it acknowledges something, and probes it when it has
// not been heard from for the probe interval. Players and the server mostly send unreliable
// packets, which are never acknowledged, so every probe drew an acknowledgement datagram of its
// own although the peer's packets kept coming. A packet from the peer proves it alive as well as
// an acknowledgement does; a peer that falls silent is still probed and given up as before.
void MarkHeardFrom(ENetPeer* peer, std::uint32_t serviceTime) {
    peer->lastReceiveTime = serviceTime;
}

}  // namespace platform::net

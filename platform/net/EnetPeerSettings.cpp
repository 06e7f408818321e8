#include "platform/net/EnetPeerSettings.h"

#include <enet/enet.h>

namespace platform::net {

void ConfigureEnetPeer(ENetPeer* peer, std::uint32_t probeAfterMs) {
    constexpr enet_uint32 kGiveUpAfterRetriesMs = 1000;
    constexpr enet_uint32 kGiveUpAfterMs = 1500;
    enet_peer_ping_interval(peer, probeAfterMs);
    enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, kGiveUpAfterRetriesMs, kGiveUpAfterMs);
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

}  // namespace platform::net

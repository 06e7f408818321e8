#include "platform/net/EnetPeerSettings.h"

#include <enet/enet.h>

namespace platform::net {

void ConfigureEnetPeer(ENetPeer* peer) {
    constexpr enet_uint32 kKeepAliveMs = 2000;
    enet_peer_ping_interval(peer, kKeepAliveMs);
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

}  // namespace platform::net

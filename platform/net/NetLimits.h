#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::net {

/// Bounds of the wire protocol, shared by the encoder (which refuses to write past them) and the
/// decoder (which rejects anything past them).
struct NetLimits {
    /// Wire protocol version; a client speaking another one is refused.
    static constexpr std::uint16_t kProtocolVersion = 1;
    /// Largest packet a client may send to the server.
    static constexpr std::size_t kMaxClientPacket = 2048;
    /// Largest packet a client accepts from the server (a full room snapshot stays below it).
    static constexpr std::size_t kMaxServerPacket = 128 * 1024;
    /// Longest game version string.
    static constexpr std::size_t kMaxVersion = 64;
    /// Longest player display name.
    static constexpr std::size_t kMaxPlayerName = 32;
    /// Longest room name.
    static constexpr std::size_t kMaxRoomName = 64;
    /// Longest property key.
    static constexpr std::size_t kMaxKey = 32;
    /// Longest text value.
    static constexpr std::size_t kMaxText = 256;
    /// Longest remote-call method name.
    static constexpr std::size_t kMaxMethod = 64;
    /// Longest prefab path of a networked instantiation.
    static constexpr std::size_t kMaxPrefab = 128;
    /// Longest refusal or failure reason.
    static constexpr std::size_t kMaxReason = 128;
    /// Most arguments of one remote call.
    static constexpr std::size_t kMaxArgs = 16;
    /// Most properties of one room.
    static constexpr std::size_t kMaxRoomProperties = 64;
    /// Most properties of one player.
    static constexpr std::size_t kMaxPlayerProperties = 32;
    /// Largest serialized state of one view.
    static constexpr std::size_t kMaxViewState = 1024;
    /// Most view states in one batch.
    static constexpr std::size_t kMaxStatesPerBatch = 64;
    /// Hard cap on players in one room.
    static constexpr int kMaxPlayersPerRoom = 10;
    /// View ids of one player are playerId * kViewIdBlock + 1 .. + kViewIdBlock - 1; ids below
    /// kViewIdBlock belong to the scene and are written by the master client.
    static constexpr std::int32_t kViewIdBlock = 1000;
    /// Highest player id a room hands out, so that every view id fits in 32 bits.
    static constexpr std::int32_t kMaxPlayerId = 2'000'000;
};

}  // namespace platform::net

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::net {

/// Packs encoded view-state events for one player into ViewStateBatchMessage packets small
/// enough to leave in one datagram, without decoding them again. One buffer serves every batch,
/// so a busy server does not allocate one per packet.
class ViewStateBatch {
public:
    /// Most bytes of one batch packet: below ENet's datagram size with its headers.
    static constexpr std::size_t kMaxBytes = 1200;

    /// Whether the encoded ViewStateEventMessage packet event still fits; an empty batch takes
    /// any event.
    bool Fits(std::span<const std::uint8_t> event) const;
    /// Appends the encoded ViewStateEventMessage packet event.
    void Append(std::span<const std::uint8_t> event);
    /// Whether nothing was appended since the last Seal.
    bool Empty() const { return count_ == 0; }
    /// The batch packet of everything appended, valid until the next Append; starts afresh.
    std::span<const std::uint8_t> Seal();

private:
    std::vector<std::uint8_t> entries_;  // room for the header, then the entries
    std::size_t count_ = 0;
};

}  // namespace platform::net

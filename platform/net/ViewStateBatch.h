#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::net {

/// Packs encoded view-state events for one player into ViewStateBatchMessage packets small
/// enough to leave in one datagram, without decoding them again.
class ViewStateBatch {
public:
    /// Most bytes of one batch packet: below ENet's datagram size with its headers.
    static constexpr std::size_t kMaxBytes = 1200;

    /// Whether the encoded ViewStateEventMessage packet event still fits; an empty batch takes
    /// any event.
    bool Fits(std::span<const std::uint8_t> event) const;
    /// Appends the encoded ViewStateEventMessage packet event.
    void Append(std::span<const std::uint8_t> event);
    /// Whether nothing was appended since the last Take.
    bool Empty() const { return count_ == 0; }
    /// The batch packet of everything appended; starts afresh.
    std::vector<std::uint8_t> Take();

private:
    std::vector<std::uint8_t> entries_;  // room for the header, then the entries
    std::size_t count_ = 0;
};

}  // namespace platform::net

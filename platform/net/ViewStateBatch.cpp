#include "platform/net/ViewStateBatch.h"

#include "platform/net/MessageCodec.h"

#include <cstring>

namespace platform::net {
namespace {

// The kind byte and the list count in front of the entries.
constexpr std::size_t kBatchHeaderBytes = 3;

}  // namespace

// An encoded event is its kind byte followed by exactly the fields of one batch entry.
bool ViewStateBatch::Fits(std::span<const std::uint8_t> event) const {
    if (count_ == 0) return true;
    return count_ < NetLimits::kMaxStatesPerBatch &&
           entries_.size() + event.size() - 1 <= kMaxBytes;
}

void ViewStateBatch::Append(std::span<const std::uint8_t> event) {
    if (event.empty()) return;
    // The header goes in front once the count is known; its room is kept from the start.
    if (count_ == 0) {
        entries_.reserve(kMaxBytes);
        entries_.resize(kBatchHeaderBytes);
    }
    entries_.insert(entries_.end(), event.begin() + 1, event.end());
    ++count_;
}

// The header in the wire encoding: the kind byte, then the count as ByteWriter writes a 16-bit
// integer (its bytes as they lie in memory).
std::span<const std::uint8_t> ViewStateBatch::Seal() {
    if (count_ == 0) entries_.resize(kBatchHeaderBytes);
    entries_[0] =
        static_cast<std::uint8_t>(MessageCodec::KindOf<ServerMessage, ViewStateBatchMessage>());
    const auto count = static_cast<std::uint16_t>(count_);
    std::memcpy(entries_.data() + 1, &count, sizeof count);
    count_ = 0;
    return entries_;
}

}  // namespace platform::net

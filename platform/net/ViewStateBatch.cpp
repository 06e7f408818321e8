#include "platform/net/ViewStateBatch.h"

#include "platform/net/MessageCodec.h"

#include <algorithm>
#include <utility>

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
    if (entries_.empty()) entries_.resize(kBatchHeaderBytes);
    entries_.insert(entries_.end(), event.begin() + 1, event.end());
    ++count_;
}

std::vector<std::uint8_t> ViewStateBatch::Take() {
    if (entries_.empty()) entries_.resize(kBatchHeaderBytes);
    ByteWriter header;
    header(static_cast<std::uint8_t>(
        MessageCodec::KindOf<ServerMessage, ViewStateBatchMessage>()));
    header(static_cast<std::uint16_t>(count_));
    const std::vector<std::uint8_t> head = header.Take();
    std::copy(head.begin(), head.end(), entries_.begin());
    count_ = 0;
    return std::exchange(entries_, {});
}

}  // namespace platform::net

#include "platform/net/ViewStateBatch.h"

#include "platform/net/MessageCodec.h"

namespace platform::net {
namespace {

// The kind byte and the list count in front of the entries.
constexpr std::size_t kBatchHeaderBytes = 3;

}  // namespace

// An encoded event is its kind byte followed by exactly the fields of one batch entry.
bool ViewStateBatch::Fits(std::span<const std::uint8_t> event) const {
    if (count_ == 0) return true;
    return count_ < NetLimits::kMaxStatesPerBatch &&
           kBatchHeaderBytes + entries_.size() + event.size() - 1 <= kMaxBytes;
}

void ViewStateBatch::Append(std::span<const std::uint8_t> event) {
    if (event.empty()) return;
    entries_.insert(entries_.end(), event.begin() + 1, event.end());
    ++count_;
}

std::vector<std::uint8_t> ViewStateBatch::Take() {
    ByteWriter header;
    header(static_cast<std::uint8_t>(
        MessageCodec::KindOf<ServerMessage, ViewStateBatchMessage>()));
    header(static_cast<std::uint16_t>(count_));
    std::vector<std::uint8_t> packet = header.Take();
    packet.insert(packet.end(), entries_.begin(), entries_.end());
    entries_.clear();
    count_ = 0;
    return packet;
}

}  // namespace platform::net

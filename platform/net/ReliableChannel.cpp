/*
 * Keeps sent packets until they are acknowledged and holds early arrivals until the gap before
 * them closes, both in maps ordered by sequence number.
 */
#include "platform/net/ReliableChannel.h"

namespace platform::net {

void ReliableChannel::Queue(std::vector<std::uint8_t> bytes) {
    unacked_.emplace(nextSequence_++, Pending{std::move(bytes)});
}

std::vector<ReliableChannel::Outgoing> ReliableChannel::Due(double now, double timeout) {
    std::vector<Outgoing> due;
    for (auto& [sequence, pending] : unacked_) {
        if (pending.sentAt >= 0.0 && now - pending.sentAt < timeout) continue;
        pending.sentAt = now;
        // The pointer stays valid until Acknowledge erases the entry, as map nodes do not move.
        due.push_back(Outgoing{sequence, &pending.bytes});
    }
    return due;
}

void ReliableChannel::Acknowledge(std::uint32_t nextExpected) {
    unacked_.erase(unacked_.begin(), unacked_.lower_bound(nextExpected));
}

std::uint32_t ReliableChannel::Receive(std::uint32_t sequence, std::vector<std::uint8_t> bytes,
                                       std::vector<std::vector<std::uint8_t>>& deliver) {
    if (sequence >= nextExpected_) early_.emplace(sequence, std::move(bytes));
    // If 0 is expected and 1 came first, the arrival of 0 delivers both and returns 2.
    for (auto it = early_.begin(); it != early_.end() && it->first == nextExpected_;
         it = early_.erase(it)) {
        deliver.push_back(std::move(it->second));
        ++nextExpected_;
    }
    return nextExpected_;
}

}  // namespace platform::net

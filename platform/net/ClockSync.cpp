/*
 * Keeps a sliding window of probe samples and answers from the one with the shortest round trip,
 * where assuming equal travel times can err least.
 */
#include "platform/net/ClockSync.h"

#include <algorithm>

namespace platform::net {
namespace {

constexpr std::size_t kKeptSamples = 16;

}  // namespace

void ClockSync::AddSample(double sentAt, double serverTime, double receivedAt) {
    const double roundTrip = receivedAt - sentAt;
    if (roundTrip < 0.0) return;
    // Sent at 10.0, answered 105.0, received at 10.2: the round trip is 0.2 and the offset 105.0 +
    // 0.1 - 10.2 = 94.9.
    samples_.push_back(Sample{roundTrip, serverTime + roundTrip / 2.0 - receivedAt});
    if (samples_.size() > kKeptSamples) samples_.pop_front();
    ++count_;
}

double ClockSync::Offset() const {
    return Synced() ? Best()->offset : 0.0;
}

double ClockSync::RoundTrip() const {
    return Synced() ? Best()->roundTrip : 0.0;
}

void ClockSync::Reset() {
    samples_.clear();
    count_ = 0;
}

const ClockSync::Sample* ClockSync::Best() const {
    // Needs at least one sample, as end() must not be dereferenced; callers check Synced() first.
    return &*std::min_element(
        samples_.begin(), samples_.end(),
        [](const Sample& a, const Sample& b) { return a.roundTrip < b.roundTrip; });
}

}  // namespace platform::net

#pragma once

#include <deque>

namespace platform::net {

/// Estimates how far the server clock is ahead of the local one from probe round trips: each
/// answer gives offset = server time + half the round trip - local receive time, and the sample
/// with the shortest recent round trip is trusted most.
class ClockSync {
public:
    /// Takes the answer to a probe sent at sentAt (local seconds) and received at receivedAt.
    void AddSample(double sentAt, double serverTime, double receivedAt);
    /// Whether at least one answer came back.
    bool Synced() const { return !samples_.empty(); }
    /// Answers taken so far (counts past the kept window).
    int SampleCount() const { return count_; }
    /// Server time minus local time, in seconds.
    double Offset() const;
    /// Shortest recent round trip, in seconds.
    double RoundTrip() const;
    /// Forgets every sample.
    void Reset();

private:
    struct Sample {
        double roundTrip = 0.0;
        double offset = 0.0;
    };
    const Sample* Best() const;

    std::deque<Sample> samples_;
    int count_ = 0;
};

}  // namespace platform::net

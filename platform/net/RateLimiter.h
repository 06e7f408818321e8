#pragma once

namespace platform::net {

/// A token bucket: allows a steady rate of events with a burst on top.
class RateLimiter {
public:
    /// Allows ratePerSecond events per second on average and burst at once.
    RateLimiter(double ratePerSecond, double burst)
        : rate_(ratePerSecond), burst_(burst), tokens_(burst) {}

    /// Whether one more event at time now (seconds) fits; takes a token when it does.
    bool Allow(double now);

private:
    double rate_;
    double burst_;
    double tokens_;
    double last_ = -1.0;
};

}  // namespace platform::net

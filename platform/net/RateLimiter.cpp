/*
 * Refills tokens for the elapsed time up to the burst, then spends one per allowed event.
 */
#include "platform/net/RateLimiter.h"

#include <algorithm>

namespace platform::net {

bool RateLimiter::Allow(double now) {
    if (last_ >= 0.0 && now > last_) tokens_ = std::min(burst_, tokens_ + (now - last_) * rate_);
    last_ = std::max(last_, now);
    if (tokens_ < 1.0) return false;
    tokens_ -= 1.0;
    return true;
}

}  // namespace platform::net

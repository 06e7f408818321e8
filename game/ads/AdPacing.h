#pragma once

#include <optional>

namespace game {

/// The advert pacing state of one process: when the last advert was shown and how many were.
/// It lives as long as the process's advert pacing and survives scene loads.
struct AdPacing {
    /// Seconds on the monotonic clock when the last advert was shown; none yet in this process.
    std::optional<double> lastShownSeconds;
    /// Adverts shown in this process.
    int numAdsShown = 0;
};

}  // namespace game

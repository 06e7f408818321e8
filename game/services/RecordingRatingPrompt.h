#pragma once

#include "game/services/RatingPrompt.h"

namespace game {

/// A rating prompt with a fixed store page, for tests and headless runs.
class RecordingRatingPrompt : public RatingPrompt {
public:
    /// The store page handed out.
    std::string url;

    /// The fixed page.
    std::string RateUrl() const override { return url; }
};

}  // namespace game

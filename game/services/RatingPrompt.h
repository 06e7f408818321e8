#pragma once

#include <string>

namespace game {

/// The platform's rating prompt: it knows the game's store page.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    /// The store page where the player rates the game (may be empty).
    virtual std::string RateUrl() const = 0;
};

}  // namespace game

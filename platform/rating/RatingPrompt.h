#pragma once

#include <functional>
#include <string>

namespace platform {

/// The platform's rating prompt: it decides when the player is asked, tells the game (which
/// shows its own panels), opens the store's rating page and keeps the per-version marks.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    /// The store page where the player rates the game (may be empty).
    virtual std::string RateUrl() const = 0;
    /// Counts one moment worth asking after (a finished visit, a purchase); when the rules say
    /// so, the prompted-for-rating listener runs.
    virtual void LogSignificantEvent() = 0;
    /// Sets who shows the prompt instead of a dialog of the platform's own; an empty one
    /// unsubscribes.
    virtual void SetPromptListener(std::function<void()> listener) = 0;
    /// Opens the store's rating page.
    virtual void OpenRatingPage() = 0;
    /// Marks that the player rated this version.
    virtual void MarkRatedThisVersion() = 0;
    /// Marks that the player declined to rate this version.
    virtual void MarkDeclinedThisVersion() = 0;
};

}  // namespace platform

#pragma once

#include "platform/rating/RatingPrompt.h"

namespace platform {

/// A rating prompt with a fixed store page that prompts on every significant event and
/// remembers what it was asked, for tests.
class RecordingRatingPrompt : public RatingPrompt {
public:
    /// The store page handed out.
    std::string url;
    /// Times the rating page was opened.
    int pagesOpened = 0;
    /// Whether the per-version marks were set.
    bool rated = false, declined = false;

    /// The fixed page.
    std::string RateUrl() const override { return url; }
    /// Prompts at once.
    void LogSignificantEvent() override {
        if (listener_) listener_();
    }
    /// Keeps the listener.
    void SetPromptListener(std::function<void()> listener) override {
        listener_ = std::move(listener);
    }
    /// Counts the page.
    void OpenRatingPage() override { ++pagesOpened; }
    /// Sets the mark.
    void MarkRatedThisVersion() override { rated = true; }
    /// Sets the mark.
    void MarkDeclinedThisVersion() override { declined = true; }

private:
    std::function<void()> listener_;
};

}  // namespace platform

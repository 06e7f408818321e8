#pragma once

#include "platform/rating/RatingPrompt.h"

namespace engine {
class PreferenceStore;
}

namespace platform {

class ShareSheet;

/// The desktop rating prompt. It asks after a number of significant events, never twice in a
/// version the player already rated or declined, and keeps its counts and marks in the
/// profile's settings.
class LocalRatingPrompt : public RatingPrompt {
public:
    /// Significant events before the player is asked.
    static constexpr int EventsBeforePrompt = 3;

    /// A prompt for a game version with its store page, keeping its state in a store.
    LocalRatingPrompt(engine::PreferenceStore& store, ShareSheet& links, std::string version,
                      std::string rateUrl);
    /// The store page.
    std::string RateUrl() const override { return rateUrl_; }
    /// Counts the event and prompts when the rules say so.
    void LogSignificantEvent() override;
    /// Keeps the listener.
    void SetPromptListener(std::function<void()> listener) override {
        listener_ = std::move(listener);
    }
    /// Opens the store page through the share sheet.
    void OpenRatingPage() override;
    /// Stores the mark for this version.
    void MarkRatedThisVersion() override;
    /// Stores the mark for this version.
    void MarkDeclinedThisVersion() override;

private:
    bool Marked(const char* mark) const;

    engine::PreferenceStore& store_;
    ShareSheet& links_;
    std::string version_;
    std::string rateUrl_;
    std::function<void()> listener_;
};

}  // namespace platform

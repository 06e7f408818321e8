#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// The game's own rating prompt: it shows its panel when the rating-prompt service decides the
/// player should be asked, and its buttons rate, decline or send a low rating nowhere.
class Rate : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Rate";
    /// The question panel.
    engine::Handle<engine::GameObject> RatePanel;
    /// The panel shown after a low rating.
    engine::Handle<engine::GameObject> BadRatePanel;

    /// Takes over the service's prompt.
    void Awake() override;
    /// Gives the prompt back.
    void OnDisable() override;
    /// Shows the question.
    void ShowRatingPrompt();
    /// Opens the store's rating page and marks this version rated.
    void DoRating();
    /// A high rating: to the store, then close.
    void RateHigh();
    /// A low rating: marked rated, the second panel instead of the store.
    void RateLow();
    /// The second panel's send button: closes, sending nothing.
    void SendBadRateEmail();
    /// Marks this version declined and hides both panels.
    void CloseRatePanel();
    /// Declares the fields and the operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("RatePanel", &Rate::RatePanel)
            .Field("BadRatePanel", &Rate::BadRatePanel)
            .Operation("ShowRatingPrompt", &Rate::ShowRatingPrompt)
            .Operation("DoRating", &Rate::DoRating)
            .Operation("RateHigh", &Rate::RateHigh)
            .Operation("RateLow", &Rate::RateLow)
            .Operation("SendBadRateEmail", &Rate::SendBadRateEmail)
            .Operation("CloseRatePanel", &Rate::CloseRatePanel);
    }
};

}  // namespace game

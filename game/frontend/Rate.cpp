/*
 * Links the rating-prompt service to the two rating panels. Awake registers a listener that
 * schedules ShowRatingPrompt half a second later, and OnDisable clears it. The question hides the
 * game items of StartUI, and CloseRatePanel is the step that brings them back.
 */
#include "game/frontend/Rate.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "game/core/SetActive.h"
#include "game/frontend/StartUI.h"
#include "platform/rating/RatingPrompt.h"

namespace game {
void Rate::Awake() {
    auto* prompt = context().services.Find<platform::RatingPrompt>();
    if (!prompt) return;
    // The listener holds a handle instead of a bare pointer, so a call that comes after this
    // component is gone does nothing.
    prompt->SetPromptListener([self = engine::Handle<Rate>(this)] {
        if (Rate* rate = self.Get()) rate->Invoke("ShowRatingPrompt", 0.5f);
    });
}

void Rate::OnDisable() {
    if (auto* prompt = context().services.Find<platform::RatingPrompt>())
        prompt->SetPromptListener({});
}

void Rate::ShowRatingPrompt() {
    engine::Log::Warning("ShowRatingPrompt");
    SetActive(RatePanel, true);
    if (StartUI* menu = StartUI::Instance()) menu->ShowHideGameItems(false);
}

void Rate::DoRating() {
    auto* prompt = context().services.Find<platform::RatingPrompt>();
    if (!prompt) return;
    prompt->OpenRatingPage();
    prompt->MarkRatedThisVersion();
}

void Rate::RateHigh() {
    DoRating();
    CloseRatePanel();
}

// Swaps one panel for the other without closing, so the game items stay hidden until
// CloseRatePanel runs.
void Rate::RateLow() {
    if (auto* prompt = context().services.Find<platform::RatingPrompt>())
        prompt->MarkRatedThisVersion();
    SetActive(BadRatePanel, true);
    SetActive(RatePanel, false);
}

void Rate::SendBadRateEmail() {
    SetActive(RatePanel, false);
    CloseRatePanel();
}

void Rate::CloseRatePanel() {
    if (auto* prompt = context().services.Find<platform::RatingPrompt>())
        prompt->MarkDeclinedThisVersion();
    SetActive(RatePanel, false);
    SetActive(BadRatePanel, false);
    if (StartUI* menu = StartUI::Instance()) menu->ShowHideGameItems(true);
}

}  // namespace game

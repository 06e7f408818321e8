#pragma once

#include "game/interactions/ScreenFilterInteraction.h"

namespace game {

/// Blurs the screen with a dream-distortion filter for a while.
class CoffeeInteraction : public ScreenFilterInteraction {
public:
    static constexpr std::string_view TypeName = "CoffeeInteraction";
    /// Schedules the filter.
    void HandleInteraction() override {
        Begin("CoffeeInteraction HandleInteraction", "StartFilter");
    }
    /// Sounds and shows the filter.
    void StartFilter() { ShowFilter("StopFilter"); }
    /// Hides the filter.
    void StopFilter() { HideFilter(); }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        ScreenFilterInteraction::Describe(b);
        b.Operation("StartFilter", &CoffeeInteraction::StartFilter)
            .Operation("StopFilter", &CoffeeInteraction::StopFilter);
    }
};

}  // namespace game

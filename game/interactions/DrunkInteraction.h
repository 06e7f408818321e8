#pragma once

#include "game/interactions/ScreenFilterInteraction.h"

namespace game {

/// Blurs the screen with a drunken-wobble filter for a while.
class DrunkInteraction : public ScreenFilterInteraction {
public:
    static constexpr std::string_view TypeName = "DrunkInteraction";
    /// Schedules the filter.
    void HandleInteraction() override { Begin("DrunkInteraction HandleInteraction", "StartDrunk"); }
    /// Sounds and shows the filter.
    void StartDrunk() { ShowFilter("StopDrunk"); }
    /// Hides the filter.
    void StopDrunk() { HideFilter(); }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        ScreenFilterInteraction::Describe(b);
        b.Operation("StartDrunk", &DrunkInteraction::StartDrunk)
            .Operation("StopDrunk", &DrunkInteraction::StopDrunk);
    }
};

}  // namespace game

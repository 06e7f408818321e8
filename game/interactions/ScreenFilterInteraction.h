#pragma once

#include "game/interactions/Interaction.h"

namespace engine {
class CameraFilter;
}

namespace game {

/// Shows a full-screen filter a while after the start and hides it a while later (the shared
/// part of the coffee and drunk reactions).
class ScreenFilterInteraction : public Interaction {
public:
    /// The full-screen filter.
    engine::Handle<engine::CameraFilter> CameraFilter;
    /// Seconds before it shows.
    float StartDelay = 1;
    /// Seconds it shows.
    float EndDelay = 5;

    /// Declares the shared fields.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// Logs the start and schedules the show step.
    void Begin(std::string_view logLine, std::string_view showOperation);
    /// Sounds, shows the filter and schedules the hide step.
    void ShowFilter(std::string_view hideOperation);
    /// Hides the filter.
    void HideFilter();
};

}  // namespace game

/*
 * Runs a camera filter through a timed show and hide for interactions derived from it. The derived
 * class passes the name of its next step to Begin and to ShowFilter, and each schedules that step.
 */
#include "game/interactions/ScreenFilterInteraction.h"

#include "engine/camera/CameraFilter.h"
#include "engine/core/Log.h"

namespace game {

void ScreenFilterInteraction::Begin(std::string_view logLine, std::string_view showOperation) {
    engine::Log::Info(std::string(logLine));
    // The two delays follow each other: with the defaults 1 and 5, the filter shows after 1 second
    // and hides after 6.
    Invoke(showOperation, StartDelay);
}

void ScreenFilterInteraction::ShowFilter(std::string_view hideOperation) {
    StartAudio();
    if (engine::CameraFilter* filter = CameraFilter.Get()) filter->SetEnabled(true);
    Invoke(hideOperation, EndDelay);
}

void ScreenFilterInteraction::HideFilter() {
    if (engine::CameraFilter* filter = CameraFilter.Get()) filter->SetEnabled(false);
}

void ScreenFilterInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("CameraFilter", &ScreenFilterInteraction::CameraFilter, engine::FieldFlags::Required)
        .Field("StartDelay", &ScreenFilterInteraction::StartDelay)
        .Field("EndDelay", &ScreenFilterInteraction::EndDelay);
}

}  // namespace game

#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// Flies the camera to a point of interest for a while, then back to the pet, and hands over.
class MoveCameraInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "MoveCameraInteraction";
    /// Where the camera looks (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Seconds until the camera returns.
    float ResetTime = 3;

    /// Sends the camera to the point.
    void HandleInteraction() override;
    /// Returns the camera and hands over.
    void SetCameraBack();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        Interaction::Describe(b);
        b.Field("AutoCamPoint", &MoveCameraInteraction::AutoCamPoint)
            .Field("ResetTime", &MoveCameraInteraction::ResetTime)
            .Operation("SetCameraBack", &MoveCameraInteraction::SetCameraBack);
    }
};

}  // namespace game

#pragma once

#include "engine/math/Color.h"
#include "game/interactions/Interaction.h"

namespace game {

/// Changes the sky (the main camera's background) and lets it rain, with an optional look from
/// a camera point.
class ChangeWeatherInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ChangeWeatherInteraction";
    /// The new sky colour.
    engine::Color WeatherSkyBox{0.45f, 0.5f, 0.55f, 1};
    /// Where the camera looks meanwhile (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Seconds until the camera returns.
    float ReturnCamTime = 2;
    /// The rain, shown (optional).
    engine::Handle<engine::GameObject> EnableRainObject;

    /// Changes the weather.
    void HandleInteraction() override;
    /// Returns the camera.
    void ReturnCam() { ReturnCameraFrom(AutoCamPoint); }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game

/*
 * Recolours the main camera's background, starts the camera visit and shows the rain, all in one
 * call. ReturnCam undoes only the camera move, so the new sky and the rain remain afterwards.
 */
#include "game/interactions/ChangeWeatherInteraction.h"

#include "engine/camera/Camera.h"

namespace game {

void ChangeWeatherInteraction::HandleInteraction() {
    if (engine::Camera* camera = engine::Camera::Main(scene()))
        camera->backgroundColor = WeatherSkyBox;
    // The visit is given its ending by name, so "ReturnCam" must match the operation registered in
    // Describe.
    VisitCameraPoint(AutoCamPoint, "ReturnCam", ReturnCamTime);
    if (engine::GameObject* rain = EnableRainObject.Get()) rain->SetActive(true);
}

void ChangeWeatherInteraction::Describe(engine::TypeBuilder& b) {
    Interaction::Describe(b);
    b.Field("WeatherSkyBox", &ChangeWeatherInteraction::WeatherSkyBox)
        .Field("AutoCamPoint", &ChangeWeatherInteraction::AutoCamPoint)
        .Field("ReturnCamTime", &ChangeWeatherInteraction::ReturnCamTime)
        .Field("EnableRainObject", &ChangeWeatherInteraction::EnableRainObject)
        .Operation("ReturnCam", &ChangeWeatherInteraction::ReturnCam);
}

}  // namespace game

/*
 * Picks which virtual camera of the furnishing scene is active. Start collects the cameras and the
 * spot markers, then opens the view from above; after that a tapped marker calls SwitchCamera, and
 * ShowTopDownView goes back. Both go through ActivateOnly, which leaves at most one of the
 * collected cameras active.
 */
#include "game/housebuilding/HouseCameraController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "game/core/GameProcessState.h"
#include "game/housebuilding/BuildHouseGame.h"
#include "game/housebuilding/HouseCameraSwitcher.h"

namespace game {

void HouseCameraController::Describe(engine::TypeBuilder& b) {
    b.Field("TopDownCamera", &HouseCameraController::TopDownCamera)
        .Field("BackButton", &HouseCameraController::BackButton)
        .Operation("ShowTopDownView", &HouseCameraController::ShowTopDownView);
}

HouseCameraController* HouseCameraController::Instance() {
    return GameProcessState::Get().houseCameraController.Get();
}

void HouseCameraController::Awake() {
    GameProcessState::Get().houseCameraController = engine::Handle<HouseCameraController>(this);
}

void HouseCameraController::OnDestroy() {
    if (Instance() == this) GameProcessState::Get().houseCameraController.Reset();
}

// The lists are filled once, before ShowTopDownView uses them; a camera created later would not be
// switched off by ActivateOnly.
void HouseCameraController::Start() {
    for (engine::VirtualCamera* camera : scene().FindObjectsOfType<engine::VirtualCamera>(true))
        virtualCameras_.emplace_back(camera);
    for (HouseCameraSwitcher* switcher : scene().FindObjectsOfType<HouseCameraSwitcher>(true))
        switchers_.emplace_back(switcher);
    if (engine::GameObject* back = BackButton.Get()) back->SetActive(false);
    ShowTopDownView();
}

// Switches the collected cameras off before the chosen one on, since the chosen one is normally in
// the list too and would otherwise be switched off again. Null leaves them all off.
void HouseCameraController::ActivateOnly(engine::VirtualCamera* virtualCamera) {
    for (const auto& camera : virtualCameras_)
        if (engine::VirtualCamera* each = camera.Get()) each->gameObject().SetActive(false);
    if (virtualCamera) virtualCamera->gameObject().SetActive(true);
}

void HouseCameraController::ShowTopDownView() {
    // This also gives each marker its flight delay back, so the next tap waits again.
    for (const auto& switcher : switchers_)
        if (HouseCameraSwitcher* each = switcher.Get()) each->ShowSwitchObjects();
    ActivateOnly(TopDownCamera.Get());
    if (engine::GameObject* back = BackButton.Get()) back->SetActive(false);
    if (BuildHouseGame* game = BuildHouseGame::Instance()) game->HideShowItemsPanel();
}

void HouseCameraController::SwitchCamera(engine::VirtualCamera* virtualCamera) {
    ActivateOnly(virtualCamera);
    if (engine::GameObject* back = BackButton.Get()) back->SetActive(true);
}

}  // namespace game

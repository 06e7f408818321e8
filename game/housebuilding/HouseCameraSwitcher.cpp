/*
 * Turns a tap on a spot's marker into a camera flight followed by the spot's furniture list.
 * Update tests new touches against the collider, and OnTap switches the camera through
 * HouseCameraController and schedules ShowPurchaseItemsPanel. ShowObjects sets the delay for the
 * following tap along with the visibility, so the two change together.
 */
#include "game/housebuilding/HouseCameraSwitcher.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRay.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scripting/ScreenPicker.h"
#include "game/housebuilding/BuildHouseGame.h"
#include "game/housebuilding/HouseCameraController.h"
#include "game/housebuilding/HousePurchaseItem.h"

namespace game {

void HouseCameraSwitcher::Describe(engine::TypeBuilder& b) {
    b.Field("virtualCamera", &HouseCameraSwitcher::virtualCamera)
        .Field("HideObjects", &HouseCameraSwitcher::HideObjects)
        .Operation("OnTap", &HouseCameraSwitcher::OnTap)
        .Operation("ShowPurchaseItemsPanel", &HouseCameraSwitcher::ShowPurchaseItemsPanel);
}

void HouseCameraSwitcher::Start() {
    ShowObjects(true);
}

void HouseCameraSwitcher::Update() {
    for (const engine::Touch& touch : context().input.touches()) {
        // Only the start of a touch counts, and the return allows one tap per update even if two
        // fingers land together.
        if (touch.phase == engine::TouchPhase::Began && PointerOnCollider(touch.position)) {
            OnTap();
            return;
        }
    }
}

bool HouseCameraSwitcher::PointerOnCollider(glm::vec2 pointer) const {
    // A touch on a widget belongs to the widget, not to the house behind it.
    if (engine::ScreenPicker::TopAt(scene(), pointer)) return false;
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera || !gameObject().GetComponent<engine::Collider>()) return false;
    const engine::CameraRay ray = camera->ScreenPointToRay(pointer);
    auto hit = engine::Physics::Raycast(scene(), ray.origin, ray.direction, camera->farClipPlane);
    // The hit must be on this very object; a ray that stops at another collider is no tap.
    return hit && hit->collider && &hit->collider->gameObject() == &gameObject();
}

void HouseCameraSwitcher::OnTap() {
    if (HouseCameraController* controller = HouseCameraController::Instance())
        controller->SwitchCamera(virtualCamera.Get());
    // Scheduled before HideSwitchObjects, which sets the delay to 0; in the other order the list
    // would not wait for the flight.
    Invoke("ShowPurchaseItemsPanel", ShowPurchaseItemsPanelTime);
    HideSwitchObjects();
}

void HouseCameraSwitcher::ShowPurchaseItemsPanel() {
    if (HousePurchaseItem* spot = gameObject().GetComponentInChildren<HousePurchaseItem>(true))
        spot->Show();
}

void HouseCameraSwitcher::ShowObjects(bool show) {
    for (const auto& handle : HideObjects)
        if (engine::GameObject* object = handle.Get()) object->SetActive(show);
    if (auto* marker = gameObject().GetComponent<engine::MeshRenderer>()) marker->SetEnabled(show);
    const BuildHouseGame* game = BuildHouseGame::Instance();
    // With FlyInTime at 2, showing the marker stores 2 and the next tap waits 2 seconds; that tap
    // stores 0, so a second tap in the spot's view opens the list with no delay. Without a
    // BuildHouseGame the delay is 0 as well.
    ShowPurchaseItemsPanelTime = show && game ? game->FlyInTime : 0;
}

void HouseCameraSwitcher::HideSwitchObjects() {
    ShowObjects(false);
}

void HouseCameraSwitcher::ShowSwitchObjects() {
    ShowObjects(true);
}

}  // namespace game

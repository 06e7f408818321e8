/*
 * Decides which of the rig's two cameras is enabled. Start looks the cameras up and turns the
 * screen width into pixel bounds; after that, joystick listeners and a per-frame pointer check in
 * LateUpdate call UseFollowCamera or UseOrbitCamera. The two sides meet in the dragging flag,
 * which the listeners write and LateUpdate reads. The static FocusCamera and ReturnCamera find the
 * rig through the scene, so callers need no controller instance.
 */
#include "game/pet/ICCameraController.h"

#include "engine/camera/FollowCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/input/Input.h"
#include "game/pet/DragMouseOrbit.h"

namespace game {
namespace {

// Null means either that the rig was not found or that it has no follow camera; both callers check
// for it.
engine::FollowCamera* RigFollowCamera(engine::Scene& scene) {
    engine::GameObject* rig = scene.Find(ICCameraController::kCameraRig);
    return rig ? rig->GetComponentInChildren<engine::FollowCamera>(true) : nullptr;
}

}  // namespace

void ICCameraController::Describe(engine::TypeBuilder& b) {
    b.Field("minXRatio", &ICCameraController::minXRatio)
        .Field("maxXRatio", &ICCameraController::maxXRatio)
        .Field("minX", &ICCameraController::minX)
        .Field("maxX", &ICCameraController::maxX)
        .Field("autoCam", &ICCameraController::autoCam)
        .Field("dragCam", &ICCameraController::dragCam)
        .Field("dragging", &ICCameraController::dragging)
        .Operation("UseFollowCamera", &ICCameraController::UseFollowCamera)
        .Operation("UseOrbitCamera", &ICCameraController::UseOrbitCamera);
}

void ICCameraController::Start() {
    if (engine::GameObject* rig = scene().Find(kCameraRig)) {
        // A handle that is already set is kept; the lookup only fills empty ones.
        if (!autoCam) autoCam = rig->GetComponentInChildren<engine::FollowCamera>(true);
        if (!dragCam) dragCam = rig->GetComponentInChildren<DragMouseOrbit>(true);
    }
    const float width = context().input.screenSize().x;
    engine::Log::Infof("screen width {}", width);
    // With a width of 1000 and both ratios at 0.3, the band runs from 300 to 700.
    minX = minXRatio * width;
    maxX = width - maxXRatio * width;
    if (DragMouseOrbit* orbit = dragCam.Get()) orbit->SetEnabled(false);
    // OnEnable does nothing until this is set, so Start makes the first subscription itself and
    // later activations go through OnEnable.
    started_ = true;
    Subscribe();
}

void ICCameraController::OnEnable() {
    // The joysticks may be built after this object, so the first subscription waits for the start.
    if (started_) Subscribe();
}

void ICCameraController::OnDisable() {
    joysticks_.Clear();
}

void ICCameraController::Subscribe() {
    // The view changes hands once, when a move starts; the Move listener below only keeps the flag
    // set so that LateUpdate leaves the follow camera alone.
    joysticks_.Add(*this, engine::JoystickEvent::MoveStart,
                   [this](engine::OnScreenJoystick&, glm::vec2) { UseFollowCamera(); });
    joysticks_.Add(*this, engine::JoystickEvent::Move,
                   [this](engine::OnScreenJoystick&, glm::vec2) { dragging = true; });
    joysticks_.Add(*this, engine::JoystickEvent::MoveEnd,
                   [this](engine::OnScreenJoystick&, glm::vec2) { dragging = false; });
}

void ICCameraController::LateUpdate() {
    const engine::Input& input = context().input;
    const float x = input.mousePosition().x;
    const bool held = input.GetMouseButton() || input.touchCount() > 0;
    // Both edges are excluded and height plays no part. Letting go of the press does not switch
    // back: the orbit camera stays until something calls UseFollowCamera.
    if (x > minX && x < maxX && !dragging && held) UseOrbitCamera();
}

void ICCameraController::UseFollowCamera() {
    if (engine::FollowCamera* follow = autoCam.Get()) follow->SetEnabled(true);
    if (DragMouseOrbit* orbit = dragCam.Get()) orbit->SetEnabled(false);
}

void ICCameraController::UseOrbitCamera() {
    if (engine::FollowCamera* follow = autoCam.Get()) follow->SetEnabled(false);
    if (DragMouseOrbit* orbit = dragCam.Get()) orbit->SetEnabled(true);
}

// The target is set before the view switches. Going through the controller also turns the orbit
// camera off, which the fallback without a controller does not do.
void ICCameraController::FocusCamera(engine::Scene& scene, engine::Transform& focus) {
    engine::FollowCamera* follow = RigFollowCamera(scene);
    if (!follow) return;
    follow->SetTarget(&focus);
    // An interaction's shot must be seen even while the player orbits the pet.
    if (auto* controller = scene.FindObjectOfType<ICCameraController>())
        controller->UseFollowCamera();
    else
        follow->SetEnabled(true);
}

void ICCameraController::ReturnCamera(engine::Scene& scene) {
    engine::FollowCamera* follow = RigFollowCamera(scene);
    engine::GameObject* pet = scene.Find(kPetRoot);
    // Only the target changes here; whichever camera is enabled stays enabled.
    if (follow && pet) follow->SetTarget(&pet->transform());
}

}  // namespace game

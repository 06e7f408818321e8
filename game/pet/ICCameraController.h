#pragma once

#include "engine/core/GameObject.h"
#include "game/pet/JoystickSubscriptions.h"

namespace engine {
class FollowCamera;
class Scene;
}  // namespace engine

namespace game {

class DragMouseOrbit;

/// Switches the follow-camera rig between its automatic follow camera and the orbit camera: a
/// press held in the middle band of the screen while the joystick rests takes the orbit camera,
/// and the next move of a joystick gives the view back to the follow camera. It also points the
/// follow camera at objects for interactions and back at the pet.
class ICCameraController : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ICCameraController";
    /// Name of the follow-camera rig.
    static constexpr std::string_view kCameraRig = "Multipurpose Camera Rig";
    /// Name of the pet's root.
    static constexpr std::string_view kPetRoot = "CharController";

    /// Left edge of the drag band as a share of the screen width.
    float minXRatio = 0.3f;
    /// Right margin of the drag band as a share of the screen width.
    float maxXRatio = 0.3f;
    /// Left edge of the drag band in pixels (computed at start).
    float minX = 0;
    /// Right edge of the drag band in pixels (computed at start).
    float maxX = 0;
    /// The rig's automatic follow camera (found at start).
    engine::Handle<engine::FollowCamera> autoCam;
    /// The rig's orbit camera (found at start).
    engine::Handle<DragMouseOrbit> dragCam;
    /// Whether a joystick is being moved.
    bool dragging = false;

    /// Finds the rig's cameras, computes the band and starts on the follow camera.
    void Start() override;
    /// Listens to the joysticks (from the start on).
    void OnEnable() override;
    /// Stops listening.
    void OnDisable() override;
    /// Takes the orbit camera for a press in the band while the joystick rests.
    void LateUpdate() override;

    /// Gives the view to the follow camera.
    void UseFollowCamera();
    /// Gives the view to the orbit camera.
    void UseOrbitCamera();

    /// Points the rig's follow camera at a transform and gives it the view (nothing without a rig).
    static void FocusCamera(engine::Scene& scene, engine::Transform& focus);
    /// Points the rig's follow camera back at the pet.
    static void ReturnCamera(engine::Scene& scene);
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void Subscribe();

    JoystickSubscriptions joysticks_;
    bool started_ = false;
};

}  // namespace game

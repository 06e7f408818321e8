#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// The manual orbit camera: a one-finger drag turns it around its target, the scroll wheel
/// zooms, and the drag's speed dies away. Something between the target and the camera pulls the
/// camera in front of it (and it stays in until the zoom changes it).
class DragMouseOrbit : public engine::Component {
public:
    static constexpr std::string_view TypeName = "DragMouseOrbit";
    /// What the camera circles ("CharController" when unset and present).
    engine::Handle<engine::Transform> target;
    /// Distance from the target.
    float distance = 5;
    /// Horizontal drag sensitivity.
    float xSpeed = 120;
    /// Vertical drag sensitivity.
    float ySpeed = 120;
    /// Lowest pitch in degrees.
    float yMinLimit = -20;
    /// Highest pitch in degrees.
    float yMaxLimit = 80;
    /// Nearest zoom.
    float distanceMin = 0.5f;
    /// Farthest zoom.
    float distanceMax = 15;
    /// How fast the drag's speed dies away.
    float smoothTime = 2;
    /// Current yaw in degrees.
    float rotationYAxis = 0;
    /// Current pitch in degrees.
    float rotationXAxis = 0;
    /// Yaw speed in degrees per frame.
    float velocityX = 0;
    /// Pitch speed in degrees per frame.
    float velocityY = 0;

    /// Takes the pet as the target when none is set.
    void Awake() override;
    /// Starts from the camera's own angles and keeps a body on the camera from turning.
    void Start() override;
    /// Starts from the camera's own angles again.
    void OnEnable() override;
    /// Reads the drag and the wheel and places the camera.
    void LateUpdate() override;

    /// Wraps an angle once into [-360, 360] and clamps it to [min, max].
    static float ClampAngle(float angle, float min, float max);
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// Adds this frame's drag to the angular speeds.
    virtual void ReadDrag();
    /// Turns the angles by the speeds.
    virtual void Turn();
    /// Distance the wheel zooms per unit.
    virtual float ZoomRate() const { return 5; }

private:
    void TakeCameraAngles();
};

}  // namespace game

#pragma once

#include "game/interactions/Interaction.h"
#include "game/interactions/ride/CarriedPet.h"
#include "game/interactions/ride/VehicleControls.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

/// What the drives share: the pet takes the seat, the on-screen joystick steers the vehicle
/// until the pet gets off (the stop button, a disembark volume or a destination), and then the
/// pet is set down safely and the controls come back, also when the vehicle is destroyed
/// while driven.
class VehicleDrive : public Interaction {
public:
    /// The seat the pet sits on.
    engine::Handle<engine::GameObject> RideOnPoint;
    /// Camera point while driving (none: the camera stays on the pet).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// The on-screen stop button that gets the pet off.
    engine::Handle<engine::GameObject> ActionStopButton;
    /// The part of the vehicle the joystick steers.
    engine::Handle<engine::Transform> DriveController;
    /// The jump button, hidden while driving.
    engine::Handle<engine::GameObject> JumpButton;
    /// Particles shown only while driving.
    engine::Handle<engine::GameObject> DriveParticles;
    /// Forward speed while driving (0: the joystick's own).
    float LimitSpeed = 0;
    /// Whether the vehicle goes back where it stood when the pet gets off.
    bool ReturnDriveObjectToPosition = false;

    /// Keeps the pet in its seat.
    void LateUpdate() override;
    /// Sets the pet down and gives the controls back when the vehicle goes while driven.
    void OnDestroy() override;
    /// Ends the drive; nothing when the pet is not driving.
    virtual void Disembark() = 0;
    /// Whether the pet drives the vehicle.
    bool driving() const { return carried_.carrying(); }

    /// Declares the shared fields.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// Seats the pet and hands it the vehicle with the given limits.
    void Board(VehicleControls::Limits limits, engine::GameObject* punchButton);
    /// Gives the controls back and parks the vehicle (the pet stays to be set down).
    void Alight();
    /// Sets the pet down where the drive ends for it.
    virtual void SetPetDown() = 0;
    /// Hides the drive-only particles at the start of the place.
    void HideParticles();

    CarriedPet carried_;
    VehicleControls controls_;

private:
    void SetSteeredKinematic(bool kinematic);

    glm::vec3 driveStartPoint_{0};
    glm::quat driveStartRotation_{1, 0, 0, 0};
};

}  // namespace game

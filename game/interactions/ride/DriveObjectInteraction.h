#pragma once

#include "game/interactions/ride/VehicleDrive.h"

#include <vector>

namespace game {

/// The pet drives a vehicle with the on-screen joystick until it gets off by the stop button
/// or a disembark volume; it is then set down where it got on, and the vehicle stays ready
/// for another drive.
class DriveObjectInteraction : public VehicleDrive {
public:
    static constexpr std::string_view TypeName = "DriveObjectInteraction";
    /// The hit button, hidden while driving.
    engine::Handle<engine::GameObject> PunchButton;
    /// Objects whose components run only while driving.
    std::vector<engine::Handle<engine::GameObject>> EnabledObjects;
    /// Trigger of the vehicle's animation controller at the start (empty: none).
    std::string AnimationTrigger;
    /// Trigger of the vehicle's animation controller at the end (empty: none).
    std::string AnimationEndTrigger;

    /// Hides the particles and rests the drive-only components.
    void Start() override;
    /// Seats the pet and hands it the vehicle.
    void HandleInteraction() override;
    /// Gets the pet off where it got on, gives the controls back and hands over.
    void Disembark() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

protected:
    void SetPetDown() override;

private:
    void SetDriveOnlyComponents(bool enabled);
    void SetVehicleTrigger(const std::string& trigger);
};

}  // namespace game

#pragma once

#include "game/interactions/ride/VehicleDrive.h"

namespace engine {
class OnScreenJoystick;
class Text;
}  // namespace engine

namespace game {

/// The pet drives a vehicle to a destination: an arrow and a message show the way, the wheels
/// turn with the joystick, and on arrival the destination scores and disappears, the pet
/// gets off beside the vehicle and the vehicle is retired. The stop button or a disembark
/// volume end the drive early.
class DriveToObjectInteraction : public VehicleDrive {
public:
    static constexpr std::string_view TypeName = "DriveToObjectInteraction";
    /// The destination.
    engine::Handle<engine::GameObject> DriveToPoint;
    /// Message shown in the speech bubble at the start (empty: none).
    std::string MessageText;
    /// Arrow shown only while driving.
    engine::Handle<engine::GameObject> DirectionalArrow;
    /// Turn speed while driving (0: the joystick's own).
    float LimitTurnSpeed = 0;
    /// Name of the vehicle's wheel clip.
    std::string WheelAnimation;

    /// Hides the particles and the arrow and stops the wheels.
    void Start() override;
    /// Seats the pet and hands it the vehicle.
    void HandleInteraction() override;
    /// Ends the drive at the vehicle: scores the destination, retires the vehicle, hands over.
    void Disembark() override;
    /// Ends the drive when the destination enters the vehicle's trigger volume.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Hides the speech bubble.
    void HideBubble();

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

protected:
    void SetPetDown() override;

private:
    void SetWheelSpeed(float speed);
    void Unsubscribe();

    engine::Handle<engine::Text> bubble_;
    int moveSubscription_ = 0;
    int endSubscription_ = 0;
};

}  // namespace game

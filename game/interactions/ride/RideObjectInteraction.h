#pragma once

#include "game/interactions/ride/SeatRide.h"

namespace game {

/// The pet rides along on a moving object (moved by its spline animator, its animation or a
/// shake), frozen in its pose, and is put back where it got on, at its own scale, when the
/// ride's time is up.
class RideObjectInteraction : public SeatRide {
public:
    static constexpr std::string_view TypeName = "RideObjectInteraction";
    /// Whether the follow camera catches up faster during the ride.
    bool SpeedUpCamera = false;

    /// Follow-camera speed during a sped-up ride.
    static constexpr float kFastCamera = 90;
    /// Follow-camera speed after a sped-up ride.
    static constexpr float kNormalCamera = 25;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

protected:
    void SetPathMoving(bool moving) override;
    void Mounted(engine::GameObject& pet) override;
    void Returned(engine::GameObject& pet) override;

private:
    void SetCameraSpeed(float speed);

    glm::vec3 initialScale_{1};
};

}  // namespace game

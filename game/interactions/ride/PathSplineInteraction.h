#pragma once

#include "game/interactions/ride/SeatRide.h"

namespace game {

/// The pet rides along on an object that follows waypoints (its waypoint path mover) and is
/// put back where it got on when the ride's time is up; the ride's sound plays meanwhile.
class PathSplineInteraction : public SeatRide {
public:
    static constexpr std::string_view TypeName = "PathSplineInteraction";

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) { SeatRide::Describe(b); }

protected:
    void SetPathMoving(bool moving) override;
    void Mounted(engine::GameObject& pet) override;
    void Returned(engine::GameObject& pet) override;
};

}  // namespace game

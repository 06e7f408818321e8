#pragma once

#include "game/interactions/Interaction.h"
#include "game/interactions/ride/CarriedPet.h"
#include "game/interactions/ride/RideShake.h"

namespace game {

/// What the timed rides share: the pet sits on a seat for a while as the ride moves (on its
/// own path mover, animation or shake) and is set down where it got on, safely, when the time
/// is up or the ride is destroyed under it.
class SeatRide : public Interaction {
public:
    /// The seat the pet sits on.
    engine::Handle<engine::GameObject> RideOnPoint;
    /// Camera point during the ride (none: the camera stays on the pet).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Whether the ride's path mover starts with the ride.
    bool AnimateSpline = false;
    /// Whether the ride's path mover runs from the start of the place.
    bool StartWithAnimtedSpline = false;
    /// Whether the ride shakes while it runs.
    bool RandomShake = false;
    /// Length of the ride in seconds.
    float InteractTime = 15;
    /// Trigger of the ride's own animation controller at the start (empty: none).
    std::string AnimationTrigger;
    /// Whether the path mover stops at the end.
    bool StopSplineOnFinish = true;

    /// Finds the pet and sets the path mover going when it runs from the start.
    void Start() override;
    /// Seats the pet and starts the ride.
    void HandleInteraction() override;
    /// Keeps the pet on its seat and rocks a shaking ride.
    void LateUpdate() override;
    /// Sets the pet down when the ride goes while it carries it.
    void OnDestroy() override;
    /// Ends the ride: the pet is set down where it got on, idle, and the ride hands over.
    void ReturnToStart();
    /// Whether the pet is on the ride.
    bool carrying() const { return carried_.carrying(); }

    /// Declares the shared fields and operations.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// Switches the ride's path mover on or off, when it has one.
    virtual void SetPathMoving(bool moving) = 0;
    /// The kind's own steps once the pet is seated.
    virtual void Mounted(engine::GameObject& pet) = 0;
    /// The kind's own steps once the pet is set down.
    virtual void Returned(engine::GameObject& pet) = 0;

private:
    void SetDownIdle();

    CarriedPet carried_;
    RideShake shake_;
};

}  // namespace game

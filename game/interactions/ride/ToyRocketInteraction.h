#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// A toy rocket: launched once, it thrusts along its own forward axis for three seconds while
/// the camera may watch it, and is gone when the watching time is over.
class ToyRocketInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ToyRocketInteraction";
    /// Camera point while the rocket flies (none: the camera stays on the pet).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Seconds from the launch until the rocket is gone.
    float WatchTime = 5;

    /// Seconds of thrust after a launch.
    static constexpr float kThrustSeconds = 3;
    /// Thrust force along the rocket's forward axis.
    static constexpr float kThrust = 100;

    /// Launches the rocket; a rocket already launched ignores further starts.
    void HandleInteraction() override;
    /// Pushes the rocket while it thrusts.
    void Update() override;
    /// Ends the flight: the camera comes back, the rocket hands over and is destroyed.
    void EndRocket();

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    float apply_force_timer = 0;
    bool launched_ = false;
};

}  // namespace game

#pragma once

#include "game/interactions/Interaction.h"

#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

/// Hands bodies to physics (a shelf of things falls), with an optional look from a camera
/// point, and hands over.
class PhysicsKinematicInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "PhysicsKinematicInteraction";
    /// One body released (optional).
    engine::Handle<engine::Rigidbody> RigidbodyToSet;
    /// More bodies released.
    std::vector<engine::Handle<engine::Rigidbody>> RigidBodiesToSet;
    /// Where the camera looks meanwhile (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Seconds until the camera returns.
    float ReturnCamTime = 2;

    /// Releases the bodies and hands over.
    void HandleInteraction() override;
    /// Returns the camera.
    void ReturnCam() { ReturnCameraFrom(AutoCamPoint); }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game

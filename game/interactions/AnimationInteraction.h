#pragma once

#include "game/interactions/Interaction.h"

#include <string>

namespace game {

/// Sets a trigger on an object's animation controller with a sound, optionally shows the scene
/// from a camera point for a while, and hands over at once.
class AnimationInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "AnimationInteraction";
    /// The object whose animation controller (on it or under it) gets the trigger.
    engine::Handle<engine::GameObject> AnimationTarget;
    /// The trigger parameter set.
    std::string TriggerName;
    /// Where the camera looks meanwhile (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Game seconds the camera stays there (0: it does not move).
    float TimeCam = 0;
    /// Animates, sounds, moves the camera and hands over.
    void HandleInteraction() override;
    /// Returns the camera to the pet.
    void EndCam();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game

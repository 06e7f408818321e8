#pragma once

#include "game/interactions/Interaction.h"

namespace game {

/// Shows or hides an object after a delay with a sound, optionally showing it from a camera point
/// for a while, and hands over either then or when the camera is back on the pet.
class EnableObjectInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "EnableObjectInteraction";
    /// The object shown or hidden.
    engine::Handle<engine::GameObject> Object;
    /// Shown when true, hidden otherwise.
    bool Enable = true;
    /// Whether the object starts hidden (otherwise it starts shown).
    bool DisableOnStart = false;
    /// Game seconds before the object is switched.
    float Timer = 0;
    /// Whether the interaction retires itself (untag, remove self) once the object is switched.
    bool RemoveOnComplete = false;
    /// Where the camera looks meanwhile (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Game seconds before the camera returns to the pet.
    float ReturnCamTime = 2;
    /// Whether the hand-over waits for the camera's return.
    bool FollowOnInteractionAfterCamReturned = false;

    /// Shows or hides the object as the scene begins.
    void Start() override;
    /// Schedules the switch and moves the camera.
    void HandleInteraction() override;
    /// Switches the object, sounds, and hands over or retires as set.
    void ToggleEnable();
    /// Returns the camera and hands over when that waits for it.
    void ReturnCam();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    bool WaitsForCamera() const;

    bool removeAfterCamera_ = false;
};

}  // namespace game

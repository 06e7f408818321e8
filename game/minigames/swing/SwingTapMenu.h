#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <string>

namespace game {

/// Base of the swinging game's two tap menus: a tap that ends on one of the menu's 3D buttons
/// (found by a ray from the main camera) is handed to the menu by the button's name, and the
/// pressed button pulses.
class SwingTapMenu : public engine::Component {
public:
    /// Rate of the button pulse (each way takes 1 / rate seconds).
    float buttonAnimationSpeed = 9;
    /// Whether a tap is taken now (off once a button has led away).
    bool canTap = true;
    /// Sound clip of a tap.
    std::string tapSfx;

    void Update() override;

    /// Declares the shared fields.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// Acts on a tapped button.
    virtual void OnButton(engine::GameObject& button) = 0;
    /// Plays the tap sound and pulses a button.
    void PressButton(engine::GameObject& button);
    /// Loads a scene after a delay in game seconds; taps are ignored from now on.
    void LoadAfter(std::string sceneName, float delay);

private:
    engine::Routine Pulse(engine::Handle<engine::GameObject> button);
    engine::Routine LoadLater(std::string sceneName, float delay);
};

}  // namespace game

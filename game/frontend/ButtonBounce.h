#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A menu button that bounces through its animation controller's "pressed_trigger".
class ButtonBounce : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ButtonBounce";
    /// The trigger that plays the bounce.
    static constexpr std::string_view PressedTrigger = "pressed_trigger";

    /// Bounces now.
    void PressButton();
    /// Bounces after a delay in seconds.
    void PressButtonDelayed(float delay) { Invoke("PressButton", delay); }
    /// Declares the operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Operation("PressButton", &ButtonBounce::PressButton)
            .Operation("PressButtonDelayed", &ButtonBounce::PressButtonDelayed);
    }
};

}  // namespace game

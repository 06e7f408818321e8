#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/OnScreenJoystick.h"

#include <cmath>

namespace game {

/// Makes the forward speed of the joystick below it positive, so pushing forward moves forward.
class JoystickSwitch : public engine::Component {
public:
    static constexpr std::string_view TypeName = "JoystickSwitch";
    /// Turns a negative forward speed around.
    void Start() override {
        if (auto* joystick = gameObject().GetComponentInChildren<engine::OnScreenJoystick>(true))
            joystick->speed.y = std::abs(joystick->speed.y);
    }
};

}  // namespace game

#pragma once

#include "engine/core/Handle.h"
#include "engine/input/OnScreenJoystick.h"

#include <vector>

namespace game {

/// A component's subscriptions to the announcements of every joystick in its scene, dropped
/// together.
class JoystickSubscriptions {
public:
    /// Subscribes the owner to one announcement of every joystick in its scene.
    void Add(engine::Component& owner, engine::JoystickEvent event,
             engine::OnScreenJoystick::Listener listener);
    /// Ends every subscription.
    void Clear();

private:
    struct Subscription {
        engine::Handle<engine::OnScreenJoystick> joystick;
        int id = 0;
    };
    std::vector<Subscription> subscriptions_;
};

}  // namespace game

/*
 * Gives each joystick in the owner's scene its own copy of a listener and keeps the returned ids
 * so Clear can undo them. Add only appends, so repeating it without Clear doubles the calls.
 */
#include "game/pet/JoystickSubscriptions.h"

#include "engine/core/Scene.h"

namespace game {

void JoystickSubscriptions::Add(engine::Component& owner, engine::JoystickEvent event,
                                engine::OnScreenJoystick::Listener listener) {
    for (engine::OnScreenJoystick* joystick :
         owner.scene().FindObjectsOfType<engine::OnScreenJoystick>())
        subscriptions_.push_back({joystick, joystick->Subscribe(owner, event, listener)});
}

void JoystickSubscriptions::Clear() {
    for (const Subscription& s : subscriptions_)
        if (engine::OnScreenJoystick* joystick = s.joystick.Get()) joystick->Unsubscribe(s.id);
    subscriptions_.clear();
}

}  // namespace game

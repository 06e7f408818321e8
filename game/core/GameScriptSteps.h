#pragma once

namespace engine {
class InputScript;
}

namespace game {

/// Adds the game's script steps, each played through the pet's controls as a player would:
/// {"steer": "Object"} walks the pet there along the navigation mesh; {"interact": "Object"}
/// walks it into reach and taps the action button, which must offer that object;
/// {"collect": "Coin"} walks it into the pick-up's trigger; {"tap_object": "Object"} taps an
/// object of the world where the screen shows it; and {"tap": "ActionButton",
/// "expect": "Object"} taps the action button only while it offers that object.
void RegisterGameScriptSteps(engine::InputScript& script);

}  // namespace game

#pragma once

namespace engine {
class InputScript;
}

namespace game {

/// Adds the game's script steps: {"interact": "Object"} uses the named object as the action
/// button would (scores its ItemInteract and starts its first interaction; an object with only
/// a mission fires it, as its trigger volume would), {"collect": "Object"} has the pet pick
/// up the named coin or diamond, and {"steer": "Object"} walks the pet there along the
/// navigation mesh.
void RegisterGameScriptSteps(engine::InputScript& script);

}  // namespace game

#pragma once

namespace engine {
class InputScript;
}

namespace game {

/// Adds the game's script steps: {"interact": "Object"} scores the named object as the action
/// button would (its ItemInteract, or else its mission), and {"collect": "Object"} has the pet
/// pick up the named coin or diamond.
void RegisterGameScriptSteps(engine::InputScript& script);

}  // namespace game

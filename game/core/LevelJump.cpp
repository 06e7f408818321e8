/*
 * Passes levelName to the scene manager on every trigger entry, whichever collider caused it.
 */
#include "game/core/LevelJump.h"

#include "engine/core/SceneContext.h"
#include "engine/runtime/SceneManager.h"

namespace game {

void LevelJump::OnTriggerEnter(engine::Collider&) {
    context().scenes.LoadScene(levelName);
}

}  // namespace game

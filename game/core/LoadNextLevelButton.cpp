/*
 * Forwards the press to the current Game; without one, nothing happens.
 */
#include "game/core/LoadNextLevelButton.h"

#include "game/core/Game.h"

namespace game {

void LoadNextLevelButton::LoadNextLevel() {
    if (Game* game = Game::Instance()) game->LoadNextLevel();
}

}  // namespace game

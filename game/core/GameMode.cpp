/*
 * Keeps the mode in the process state, where it outlives scene loads.
 */
#include "game/core/GameMode.h"

#include "game/core/GameProcessState.h"

namespace game {

GameTypeMode& GameMode::GameType() {
    return GameProcessState::Get().gameType;
}

}  // namespace game

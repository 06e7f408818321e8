/*
 * Overrides the start with an empty body, so no follow-on starts from here.
 */
#include "game/interactions/WinItemInteraction.h"

namespace game {

void WinItemInteraction::HandleInteraction() {}

}  // namespace game

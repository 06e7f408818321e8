/*
 * Starts its sound when run and calls no follow-on interaction.
 */
#include "game/interactions/SimpleInteraction.h"

namespace game {

void SimpleInteraction::HandleInteraction() {
    StartAudio();
}

}  // namespace game

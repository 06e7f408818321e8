/*
 * Calls each listed interaction in turn, skipping handles that no longer resolve to one.
 */
#include "game/interactions/EnableMultipleInteraction.h"

namespace game {

void EnableMultipleInteraction::HandleInteraction() {
    for (const auto& handle : Interactions)
        if (Interaction* interaction = handle.Get()) interaction->HandleInteraction();
}

}  // namespace game

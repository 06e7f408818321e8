/*
 * Scores an object once, with one flag guarding popup, mission and count together.
 */
#include "game/interactions/ItemInteract.h"

#include "game/core/AchievementHandler.h"
#include "game/core/Game.h"

namespace game {

void ItemInteract::HandleInteractionScore() {
    if (interacted_) return;
    if (Game* game = Game::Instance()) game->ShowScore(ItemName, CollisionScore);
    // Set even without a Game, and before the calls below, so a nested call from them returns at
    // the guard.
    interacted_ = true;
    if (auto* achievement = gameObject().GetComponent<AchievementHandler>())
        achievement->HandleAchivement();
    if (Game* game = Game::Instance()) game->CountItemInteraction(*this);
}

}  // namespace game

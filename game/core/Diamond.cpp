/*
 * Pays one diamond into the current Game's wallet, with the effect at this object's position;
 * without a wallet nothing is added.
 */
#include "game/core/Diamond.h"

#include "engine/core/Log.h"
#include "game/core/CoinsManager.h"
#include "game/core/Game.h"

namespace game {

void Diamond::AddToWallet() {
    engine::Log::Info("Add Diamond");
    if (Game* game = Game::Instance(); game && game->coinsManager())
        game->coinsManager()->AddDiamond(transform().position(), true);
}

}  // namespace game

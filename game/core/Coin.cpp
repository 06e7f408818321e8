/*
 * Pays CoinValue into the wallet of the current Game; with no Game or no CoinsManager nothing is
 * added.
 */
#include "game/core/Coin.h"

#include "engine/core/Log.h"
#include "game/core/CoinsManager.h"
#include "game/core/Game.h"

namespace game {

void Coin::AddToWallet() {
    engine::Log::Infof("Add Coins {}", CoinValue);
    if (Game* game = Game::Instance(); game && game->coinsManager())
        game->coinsManager()->AddCoins(CoinValue, true);
}

}  // namespace game

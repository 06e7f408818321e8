/*
 * Adds coins to the wallet linked from the scene's PlayTimeGame or, when that link is missing, to
 * a CoinsManager looked up in the scene.
 */
#include "game/playtime/PlayTimeWallet.h"

#include "engine/core/Scene.h"
#include "game/core/CoinsManager.h"
#include "game/playtime/PlayTimeGame.h"

namespace game {

void PayPlayTimeCoins(const engine::Scene& scene, int coins) {
    const PlayTimeGame* game = PlayTimeGame::Instance(scene);
    CoinsManager* wallet = game ? game->CoinManager.Get() : nullptr;
    if (!wallet) wallet = scene.FindObjectOfType<CoinsManager>(true);
    if (wallet) wallet->AddCoins(coins, true);
}

}  // namespace game

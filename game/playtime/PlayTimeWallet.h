#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Pays play-time coins into the scene's wallet, with the play-time bonus; nothing without one.
void PayPlayTimeCoins(const engine::Scene& scene, int coins);

}  // namespace game

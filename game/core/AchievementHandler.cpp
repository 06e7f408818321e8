/*
 * Pays out a mission when its operation is fired. A named mission gives a diamond unless Game
 * lists it as completed, then goes to LeaderboardServices; named or not, the handler is counted
 * toward the level's progress.
 */
#include "game/core/AchievementHandler.h"

#include "engine/core/Log.h"
#include "game/core/CoinsManager.h"
#include "game/core/Game.h"
#include "game/core/LeaderboardServices.h"

namespace game {

void AchievementHandler::HandleAchivement() {
    engine::Log::Info("HandleAchivement");
    Game* game = Game::Instance();
    if (!AchivementName.empty()) {
        // Names containing KnockOver10 get no diamond here, even on their first completion.
        const bool counted = AchivementName.find("KnockOver10") != std::string::npos;
        if (game && !counted && !game->HasCompletedMission(AchivementName)) {
            if (CoinsManager* coins = game->coinsManager())
                coins->AddDiamond(game->transform().position() + glm::vec3(0, 1, 0), true);
        }
        engine::Log::Info(AchivementName);
        if (LeaderboardServices* registry = LeaderboardServices::Instance())
            registry->HandleAchievement(AchivementName);
    }
    if (game) game->CountAchievementInteraction(*this);
}

}  // namespace game

/*
 * Fills the label each time the component is enabled, and leaves its text alone when the label or
 * the leaderboard service is absent.
 */
#include "game/frontend/LeaderboardPanel.h"

#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "platform/leaderboard/Leaderboard.h"

#include <fmt/format.h>

namespace game {

void LeaderboardPanel::OnEnable() {
    engine::Text* label = BestScoreText.Get();
    const auto* board = context().services.Find<platform::Leaderboard>();
    if (!label || !board) return;
    label->SetText(fmt::format("Best: {}", board->BestScore(Board)));
}

}  // namespace game

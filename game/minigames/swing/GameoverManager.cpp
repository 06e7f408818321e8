/*
 * Shows the round's results and handles the game-over buttons, reading the score, gems and
 * gameover flag from the shared SwingRound. Update keeps the labels current throughout the round
 * but runs the inherited tap handling only after it ends. OnButton picks the action by the
 * object's name; retry and menu save the round before asking for the next scene.
 */
#include "game/minigames/swing/GameoverManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/LeaderboardServices.h"
#include "game/minigames/swing/SwingRound.h"
#include "game/minigames/swing/SwingScores.h"
#include "platform/rating/RatingPrompt.h"
#include "platform/share/ShareSheet.h"

#include <algorithm>
#include <string>

namespace game {

void GameoverManager::Describe(engine::TypeBuilder& b) {
    SwingTapMenu::Describe(b);
    b.Field("scoreText", &GameoverManager::scoreText)
        .Field("bestScoreText", &GameoverManager::bestScoreText)
        .Field("gameoverLabels", &GameoverManager::gameoverLabels);
}

void GameoverManager::Update() {
    const SwingRound& round = SwingRound::Get();
    if (auto* label = scoreText.Get()) label->SetText(std::to_string(round.score));
    // The larger value is shown so that a new record appears before it is saved: best 10 and score
    // 12 show 12.
    if (auto* label = bestScoreText.Get())
        label->SetText(std::to_string(std::max(round.bestScore, round.score)));
    // SetActive is called only when the state differs from the gameover flag, not every frame.
    if (auto* labels = gameoverLabels.Get(); labels && labels->activeSelf() != round.gameover)
        labels->SetActive(round.gameover);
    if (round.gameover) SwingTapMenu::Update();
}

void GameoverManager::SaveRound() {
    const SwingRound& round = SwingRound::Get();
    SwingScores::SaveRound(round.score, round.collectedGem);
    if (LeaderboardServices* board = LeaderboardServices::Instance())
        board->SaveCatSwingScore(round.score);
}

void GameoverManager::OnButton(engine::GameObject& button) {
    if (button.name == "retryButton") {
        PressButton(button);
        // Saved before the reload, because GameController's Awake sets score and gems back to
        // zero.
        SaveRound();
        LoadAfter(scene().name(), 0.4f);
    } else if (button.name == "menuButton") {
        PressButton(button);
        SaveRound();
        LoadAfter("CatSwingMenu", 0.5f);
    } else if (button.name == "likeButton") {
        PressButton(button);
        const auto* prompt = context().services.Find<platform::RatingPrompt>();
        auto* links = context().services.Find<platform::ShareSheet>();
        // A link opens only when both services exist and the rating address is not empty;
        // otherwise the button is just pressed.
        if (prompt && links && !prompt->RateUrl().empty()) links->OpenUrl(prompt->RateUrl());
    } else if (button.name == "highscoreButton") {
        PressButton(button);
        if (LeaderboardServices* board = LeaderboardServices::Instance())
            board->ShowCatSwingLeaderboard();
    }
}

}  // namespace game

#pragma once

#include "game/minigames/swing/SwingTapMenu.h"

namespace engine {
class Text;
}

namespace game {

/// The game-over screen of the swinging game: shows the round's and the best score, and its
/// buttons retry, go back to the game's menu, open the game's store page or pulse.
class GameoverManager : public SwingTapMenu {
public:
    static constexpr std::string_view TypeName = "GameoverManager";
    /// The round's score label.
    engine::Handle<engine::Text> scoreText;
    /// The best score label.
    engine::Handle<engine::Text> bestScoreText;
    /// The labels shown once the round is over.
    engine::Handle<engine::GameObject> gameoverLabels;

    void Update() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

protected:
    void OnButton(engine::GameObject& button) override;

private:
    void SaveRound();
};

}  // namespace game

#pragma once

#include "game/minigames/swing/SwingTapMenu.h"

namespace engine {
class Text;
}

namespace game {

/// The swinging game's own menu: shows the best score; "btnPlay" starts the game and "btnExit"
/// goes back to the start menu through "Loading", after an advert.
class MenuManager : public SwingTapMenu {
public:
    static constexpr std::string_view TypeName = "MenuManager";
    /// The best score label.
    engine::Handle<engine::Text> bestScore;

    void Awake() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

protected:
    void OnButton(engine::GameObject& button) override;

private:
    engine::Routine Exit();
};

}  // namespace game

#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace game {

/// The home button of a place: back to the menu through the loading scene, also on the Escape
/// or back key.
class HomeButton : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HomeButton";
    /// The scene that leads back to the menu.
    static constexpr std::string_view HomeScene = "Loading";

    /// Takes the place's loading label.
    void Start() override;
    /// Watches the Escape or back key.
    void Update() override;
    /// The button was clicked: an advert, then home.
    void GoHome();
    /// Loads the home scene with the loading label.
    void LoadHome();
    /// Declares the operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Operation("GoHome", &HomeButton::GoHome).Operation("LoadHome", &HomeButton::LoadHome);
    }

private:
    engine::Handle<engine::Text> loadLevelLabel_;
};

}  // namespace game

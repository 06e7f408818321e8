#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Closes the unlock panel and lets time run again.
class ResumeButton : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ResumeButton";
    /// The panel to close.
    engine::Handle<engine::GameObject> LevelUnlockedPanel;
    /// Closes the panel.
    void Resume();
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("LevelUnlockedPanel", &ResumeButton::LevelUnlockedPanel)
            .Operation("Resume", &ResumeButton::Resume);
    }
};

}  // namespace game

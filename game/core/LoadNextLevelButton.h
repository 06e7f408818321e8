#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// The unlock panel's button that goes on to the next place.
class LoadNextLevelButton : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LoadNextLevelButton";
    /// Loads the next place.
    void LoadNextLevel();
    /// Declares the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Operation("LoadNextLevel", &LoadNextLevelButton::LoadNextLevel);
    }
};

}  // namespace game

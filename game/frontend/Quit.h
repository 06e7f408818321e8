#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Ends the application when the back key (Escape) goes down, after saving the settings.
class Quit : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Quit";

    /// Watches the back key.
    void Update() override;
};

}  // namespace game

#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A place sign of the menu's map: a click chooses the sign's scene for the mode and starts it
/// (single player, tutorial) or opens the multiplayer start panel.
class MapItemClick : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MapItemClick";

    /// Chooses and starts the place of a sign name; names that are no sign change nothing.
    void StartLevel(std::string levelName);
    /// Declares the click operation.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game

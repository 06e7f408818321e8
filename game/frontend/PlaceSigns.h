#pragma once

#include "game/core/GameMode.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The map's place signs: which scene a sign starts in each mode.
class PlaceSigns {
public:
    /// The scene of the tutorial, the same in every mode.
    static constexpr std::string_view TutorialScene = "TutorialRoom";
    /// The scene a sign starts in a mode (single player, or the multiplayer variant in every
    /// other mode); nullopt for a name that is no sign.
    static std::optional<std::string> SceneFor(std::string_view signName, GameTypeMode mode);
};

}  // namespace game

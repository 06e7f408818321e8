#pragma once

namespace game {

/// How the player plays the scene now loaded.
enum class GameTypeMode { SinglePlayer = 0, Multiplayer = 1, Survival = 2 };

/// The process-wide game mode that the start menu hands to the scenes it loads.
class GameMode {
public:
    /// The current mode (single player until the menu says otherwise).
    static GameTypeMode& GameType();
};

}  // namespace game

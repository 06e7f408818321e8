#pragma once

#include <string>
#include <string_view>

namespace game {

/// What the start menu hands to the scene it loads and keeps for its own next start, for the
/// life of the process (held in the game's process state): the multiplayer room, name and
/// scoreboard switch, and the menu's flags. The chosen pet, accessory and pet type go to the level
/// play controller's fields (`Game`) and the mode to `GameMode`, where the places read them.
struct MenuHandover {
    /// Version number the multiplayer setup puts into the networking service's game version.
    static constexpr int MultiplayerVersion = 26;
    /// Name of a private room to join or create; empty means a random room.
    static std::string& CustomMultiplayerRoomName();
    /// The player's name in multiplayer.
    static std::string& MultiplayerName();
    /// Whether the multiplayer round shows its running score table.
    static bool& MultiplayerScoreboard();
    /// Set by every loading-label load of the menu to the negation of its mini-game flag (true
    /// after the tutorial and the loading scene, false after places and mini-games).
    static bool& GameStarted();
    /// Set by the tutorial's skip button: the menu shows the pet panel once more at start.
    static bool& SkipStartPanel();
    /// The store page used by the rating buttons (filled by the menu from the rating service).
    static std::string& RateURL();

    /// Hands over the pet: its name (also stored under "PetName") and whether it is a cat.
    static void RecordPet(const std::string& petName, bool isCat);
    /// Hands over the accessory (also stored under "CurrentAccessory").
    static void RecordAccessory(const std::string& accessoryName);
};

}  // namespace game

#pragma once

#include <filesystem>

namespace game {

/// The folder where the game keeps the player's files (the profile folder); absent when a run
/// keeps its settings in memory only.
struct PersistentDataFolder {
    /// The folder.
    std::filesystem::path path;
};

}  // namespace game

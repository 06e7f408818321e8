#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
class Runtime;
}  // namespace engine

namespace game {

/// The player's profile folder: it holds the settings file, which is attached to the game's
/// settings facade and saved before every scene change and when the app pauses or quits.
class Profile {
public:
    /// Opens the profile folder (made if missing) for a run; nullptr with a problem when the
    /// folder cannot be made. Without a folder the settings live in memory for this run only.
    static std::shared_ptr<engine::PreferenceStore> Open(
        engine::Runtime& runtime, const std::optional<std::filesystem::path>& folder,
        std::string& problem);
};

}  // namespace game

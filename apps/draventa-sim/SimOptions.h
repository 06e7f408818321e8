#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// The command line of the headless runner.
struct SimOptions {
    /// Scene to play, from the content folder's scenes/.
    std::string scene = "Sandbox";
    /// Game seconds to run at least (the script runs to its end in any case).
    float seconds = 5;
    /// Seed of the random source.
    uint64_t seed = 1;
    /// Profile folder holding the settings file; none keeps settings in memory.
    std::optional<std::filesystem::path> profile;
    /// Input script, JSON lines.
    std::optional<std::filesystem::path> script;
    /// Content folder.
    std::filesystem::path content = DRAVENTA_CONTENT_DIR;
    /// Device memory in megabytes.
    int memoryMb = 4096;
    /// Quality level.
    int quality = 2;
};

/// Parses the command line; nullopt after printing help (exit 0) or an error (exit 2), with the
/// exit status set.
std::optional<SimOptions> ParseSimOptions(int argc, char** argv, int& exitStatus);

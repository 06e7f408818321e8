#pragma once

#include "engine/calendar/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

/// The options every game program shares: where content and the profile are, the device to play,
/// and an input script.
struct RunOptions {
    /// Content folder.
    std::filesystem::path content = DRAVENTA_CONTENT_DIR;
    /// Profile folder holding the settings file; none keeps settings in memory.
    std::optional<std::filesystem::path> profile;
    /// Device memory in megabytes (this machine's memory unless set).
    int memoryMb = MachineMemoryMb();
    /// Quality level, from 0 (very low) to 5 (ultra).
    int quality = 3;
    /// Input script, JSON lines.
    std::optional<std::filesystem::path> script;
    /// The device's date and time the run starts at (--now); the real clock when absent.
    std::optional<engine::DateTime> now;
    /// The game mode the menu would hand over ("single", "multiplayer" or "survival").
    std::string mode = "single";
    /// Seed of the random source.
    uint64_t seed = 1;
    /// Whether adverts can be shown (--no-ads switches them off).
    bool adsAvailable = true;
    /// Base address of the maker's web server ("http://host:port"); empty: offline.
    std::string webBase;
    /// The room server of multiplayer scenes, HOST:PORT.
    std::string server = "127.0.0.1:7777";
    /// Whether outside services show themselves on the desktop (advert panels, the clipboard,
    /// the browser) rather than only recording what they were asked.
    bool desktopServices = false;
    /// Whether the player may be asked questions (advert consent); not in unattended runs.
    bool askPlayer = false;
    /// Top-level objects an asynchronous load builds per frame; 0 builds within a time budget
    /// instead, which depends on the machine's speed.
    int loadObjectsPerFrame = 0;

    /// This machine's memory in megabytes (4096 when it cannot be read).
    static int MachineMemoryMb();
};

/// Adds the shared options to a command line; call FinishRunOptions after parsing.
void AddRunOptions(CLI::App& app, RunOptions& options, std::string& profile, std::string& script);
/// Moves the parsed texts into the options.
void FinishRunOptions(RunOptions& options, const std::string& profile, const std::string& script);
/// Parses a command line: false after printing help (status 0) or an error (status 2).
bool ParseCommandLine(CLI::App& app, int argc, char** argv, const char* program, int& exitStatus);

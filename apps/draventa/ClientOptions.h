#pragma once

#include "common/RunOptions.h"

#include <filesystem>
#include <optional>
#include <string>

/// The command line of the desktop client.
struct ClientOptions : RunOptions {
    /// Scene to open (empty: the first that exists of the start menu, the house and the sandbox).
    std::string scene;
    /// Where to write a screenshot after the given number of frames, then quit.
    std::optional<std::filesystem::path> screenshot;
    /// Frames to render before quitting (after the screenshot, when one is asked for); none runs
    /// until the window closes, or 3 frames for a screenshot.
    std::optional<int> frames;
    /// Frames a screenshot waits for when no number is given.
    static constexpr int kScreenshotFrames = 3;
    /// Steps the game by exactly 1/60 s a frame, for repeatable runs.
    bool fixedStep = false;
    /// Starts with the sound off.
    bool mute = false;
    /// Window size.
    int width = 1280;
    /// Window size.
    int height = 720;
};

/// Parses the command line; nullopt after printing help (exit 0) or an error (exit 2), with the
/// exit status set.
std::optional<ClientOptions> ParseClientOptions(int argc, char** argv, int& exitStatus);

#include "ClientOptions.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>

std::optional<ClientOptions> ParseClientOptions(int argc, char** argv, int& exitStatus) {
    ClientOptions options;
    options.desktopServices = true;
    CLI::App app("Draventa: steer your pet through the places and make mischief");
    std::string profile;
    std::string script;
    std::string screenshot;
    app.add_option("--scene", options.scene, "scene name under content/scenes");
    AddRunOptions(app, options, profile, script);
    app.get_option("--seed")->default_str("from the clock");
    app.add_option("--screenshot", screenshot, "write a PNG after --frames frames and quit");
    app.add_option("--frames", options.frames,
                   "quit after this many frames (with --screenshot: write it then; default 3)")
        ->check(CLI::Range(1, 100000));
    app.add_flag("--fixed-step", options.fixedStep, "advance exactly 1/60 s per frame");
    app.add_flag("--mute", options.mute, "start with the sound off");
    app.add_option("--width", options.width, "window width")->check(CLI::Range(320, 7680));
    app.add_option("--height", options.height, "window height")->check(CLI::Range(240, 4320));
    if (!ParseCommandLine(app, argc, argv, "draventa", exitStatus)) return std::nullopt;
    FinishRunOptions(options, profile, script);
    // Each game lays out its coins afresh unless a seed is asked for (tests and replays).
    if (app.count("--seed") == 0)
        options.seed =
            static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The player's progress lives in their home folder unless another profile is given.
    if (!options.profile) {
        if (const char* home = std::getenv("HOME"))
            options.profile = std::filesystem::path(home) / ".local/share/draventa";
    }
    if (!screenshot.empty()) options.screenshot = screenshot;
    // Repeatable runs load a scene in the same frames every time.
    if (options.fixedStep || options.screenshot) options.loadObjectsPerFrame = 250;
    // A screenshot run has nobody to answer questions.
    options.askPlayer = !options.screenshot;
    return options;
}

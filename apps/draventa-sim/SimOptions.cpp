#include "SimOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

std::optional<SimOptions> ParseSimOptions(int argc, char** argv, int& exitStatus) {
    SimOptions options;
    CLI::App app(
        "Draventa headless runner: plays a scene at the fixed step and prints a JSON summary");
    std::string profile;
    std::string script;
    app.add_option("--scene", options.scene, "scene name under content/scenes")
        ->capture_default_str();
    app.add_option("--seconds", options.seconds, "game seconds to run at least")
        ->check(CLI::Range(0.0f, 86400.0f))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "seed of the random source")->capture_default_str();
    app.add_option("--profile", profile,
                   "profile folder (settings file); none keeps settings in memory");
    app.add_option("--script", script, "input script, one JSON step per line")
        ->check(CLI::ExistingFile);
    app.add_option("--content", options.content, "content folder")->check(CLI::ExistingDirectory);
    app.add_option("--memory-mb", options.memoryMb, "device memory in megabytes")
        ->check(CLI::Range(128, 65536));
    app.add_option("--quality", options.quality, "quality level")->check(CLI::Range(0, 5));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        exitStatus = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        std::cerr << "draventa-sim: " << error.what() << "\n";
        exitStatus = 2;
        return std::nullopt;
    }
    if (!profile.empty()) options.profile = profile;
    if (!script.empty()) options.script = script;
    return options;
}

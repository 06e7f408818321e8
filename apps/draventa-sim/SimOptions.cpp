/*
 * Builds the headless runner's options by adding its own switches to the shared ones, parsing them
 * together and then moving the texts into place.
 */
#include "SimOptions.h"

#include <CLI/CLI.hpp>

std::optional<SimOptions> ParseSimOptions(int argc, char** argv, int& exitStatus) {
    // The shared command line has no switch for loadObjectsPerFrame, so the value set here
    // survives parsing.
    SimOptions options;
    // A headless run loads a scene in the same frames every time.
    options.loadObjectsPerFrame = 250;
    CLI::App app(
        "Draventa headless runner: plays a scene at the fixed step and prints a JSON summary");
    // AddRunOptions binds both strings by reference, so they must outlive the parse and are read
    // only afterwards.
    std::string profile;
    std::string script;
    app.add_option("--scene", options.scene, "scene name under content/scenes")
        ->capture_default_str();
    app.add_option("--seconds", options.seconds, "game seconds to run at least")
        ->check(CLI::Range(0.0f, 86400.0f))
        ->capture_default_str();
    app.add_flag("--list-components", options.listComponents,
                 "print every component type with its fields (JSON lines) and exit");
    app.add_flag("--bake-navmesh", options.bakeNavMesh,
                 "build the scene's navigation mesh as a run does, write it to "
                 "navmesh/<scene>.navmesh under the content folder, and exit");
    AddRunOptions(app, options, profile, script);
    // ParseCommandLine has already printed the text and set exitStatus, 0 for help or 2 for an
    // error.
    if (!ParseCommandLine(app, argc, argv, "draventa-sim", exitStatus)) return std::nullopt;
    FinishRunOptions(options, profile, script);
    return options;
}

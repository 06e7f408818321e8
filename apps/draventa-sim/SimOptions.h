#pragma once

#include "common/RunOptions.h"

#include <optional>
#include <string>

/// The command line of the headless runner.
struct SimOptions : RunOptions {
    /// Scene to play, from the content folder's scenes/.
    std::string scene = "Sandbox";
    /// Game seconds to run at least (the script runs to its end in any case).
    float seconds = 5;
    /// Prints the registered component types with their fields instead of running.
    bool listComponents = false;
    /// Builds the scene's navigation mesh and writes it to content/navmesh/<scene>.navmesh
    /// instead of running.
    bool bakeNavMesh = false;
};

/// Parses the command line; nullopt after printing help (exit 0) or an error (exit 2), with the
/// exit status set.
std::optional<SimOptions> ParseSimOptions(int argc, char** argv, int& exitStatus);

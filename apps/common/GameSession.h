#pragma once

#include "common/RunOptions.h"
#include "engine/Engine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"

#include <memory>
#include <string>

/// One run of the game shared by the programs: the engine with the game installed, the player's
/// profile, the input script and the first scene.
class GameSession {
public:
    /// Starts a session on a scene with the chosen engine adapters; nullptr with a problem that
    /// names the file (and line) when the profile, the script or the scene cannot be used.
    static std::unique_ptr<GameSession> Start(const RunOptions& options, const std::string& scene,
                                              std::string& problem,
                                              const engine::EngineOptions& engine = {});

    /// The engine.
    engine::Runtime& runtime() { return runtime_; }
    /// The input script (empty when none was given).
    engine::InputScript& script() { return script_; }

private:
    explicit GameSession(const RunOptions& options) : runtime_({options.content, options.seed}) {}

    engine::Runtime runtime_;
    engine::InputScript script_;
};

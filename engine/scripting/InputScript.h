#pragma once

#include "engine/scripting/ScriptStep.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Makes a step from its JSON line; on a bad line it returns nullptr and sets the problem.
using ScriptStepFactory =
    std::function<std::unique_ptr<ScriptStep>(const nlohmann::json& line, std::string& problem)>;

/// A script of input steps, one JSON object per line, played over frames. The step kind is the
/// first key of the line that a registered factory answers: "wait", "joystick" (with "seconds"),
/// "press", "release", "tap", "key", and whatever later work registers. Durations count frame
/// seconds, so a script never hangs while the game clock is stopped. A step that fails ends the
/// script; the failure names the file and line of the step.
class InputScript {
public:
    /// A script with the built-in step kinds.
    InputScript();

    /// Adds a step kind, or replaces the one with the same key.
    void RegisterStep(std::string key, ScriptStepFactory factory) {
        factories_[std::move(key)] = std::move(factory);
    }
    /// Reads a script's text; false with a problem naming the file and line when a line is bad.
    bool Parse(const std::string& text, const std::string& fileName, std::string& problem);
    /// Plays the current step for the coming frame (call before each frame); false once every step
    /// is done or one has failed.
    bool Tick(Runtime& runtime, float frameSeconds);
    /// The failed step's file, line and reason ("file:line: reason"), once a step has failed.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    struct Line {
        std::unique_ptr<ScriptStep> step;
        std::string where;
    };

    std::map<std::string, ScriptStepFactory, std::less<>> factories_;
    std::vector<Line> lines_;
    size_t current_ = 0;
    std::optional<std::string> failure_;
};

}  // namespace engine

#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;

/// One step of an input script, played frame by frame.
class ScriptStep {
public:
    virtual ~ScriptStep() = default;
    /// Advances the step by one frame; true when it is finished.
    virtual bool Tick(Runtime& runtime, float frameSeconds) = 0;
};

/// Makes a step from its JSON line; on a bad line it returns nullptr and sets the problem.
using ScriptStepFactory =
    std::function<std::unique_ptr<ScriptStep>(const nlohmann::json& line, std::string& problem)>;

/// A script of input steps, one JSON object per line, played over frames. The step kind is the
/// first key of the line that a registered factory answers: "wait", "joystick" (with "seconds"),
/// "press", "release", "tap", "key", and whatever later work registers. Durations count frame
/// seconds, so a script never hangs while the game clock is stopped.
class InputScript {
public:
    /// A script with the built-in step kinds.
    InputScript();

    /// Adds a step kind.
    void RegisterStep(std::string key, ScriptStepFactory factory) {
        factories_[std::move(key)] = std::move(factory);
    }
    /// Reads a script's text; false with a problem naming the file and line when a line is bad.
    bool Parse(const std::string& text, const std::string& fileName, std::string& problem);
    /// Plays the current step for the coming frame (call before each frame); false once every step
    /// is done.
    bool Tick(Runtime& runtime, float frameSeconds);

private:
    std::map<std::string, ScriptStepFactory, std::less<>> factories_;
    std::vector<std::unique_ptr<ScriptStep>> steps_;
    size_t current_ = 0;
};

}  // namespace engine

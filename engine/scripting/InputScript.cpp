/*
 * Reads a script of JSON lines into steps and plays them against the runtime's input and clock.
 * Parse picks a factory by key for each line and stops at the first bad one, so field errors
 * surface before play begins. Tick then works through the steps in order, passing on within one
 * call until a step needs more frames, fails or the list ends. The built-in steps are made of two
 * shapes, one lasting a span of frame seconds and one acting at once.
 */
#include "engine/scripting/InputScript.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/AdvanceClockStep.h"
#include "engine/scripting/ScriptFields.h"
#include "engine/scripting/TapStep.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace engine {
namespace {

// Runs for a span of frame seconds (real time of the fixed-step run, so a stopped game clock
// cannot hang a script), doing something at the start and at the end.
class TimedStep : public ScriptStep {
public:
    // Either function may be empty; a plain wait passes none.
    TimedStep(float seconds, std::function<void(Runtime&)> begin, std::function<void(Runtime&)> end)
        : remaining_(seconds), begin_(std::move(begin)), end_(std::move(end)) {}
    // Returns Running once for each frame the span covers and ends on the call after. A span of
    // 0.05 with frames of 0.02 goes 0.05, 0.03, 0.01, -0.01: three frames run, and the fourth call
    // does the end action. A span of 0 begins and ends in the same call.
    StepStatus Tick(Runtime& runtime, float frameSeconds) override {
        if (!begun_) {
            begun_ = true;
            if (begin_) begin_(runtime);
        }
        // The small tolerance absorbs float rounding, so a residue left by repeated subtraction
        // does not cost an extra frame.
        if (remaining_ > 1e-4f) {
            remaining_ -= frameSeconds;
            return StepStatus::Running;
        }
        if (end_) end_(runtime);
        return StepStatus::Done;
    }

private:
    float remaining_;
    bool begun_ = false;
    std::function<void(Runtime&)> begin_;
    std::function<void(Runtime&)> end_;
};

// Does one thing in one frame.
class InstantStep : public ScriptStep {
public:
    explicit InstantStep(std::function<void(Runtime&)> action) : action_(std::move(action)) {}
    StepStatus Tick(Runtime& runtime, float) override {
        action_(runtime);
        return StepStatus::Done;
    }

private:
    std::function<void(Runtime&)> action_;
};

std::unique_ptr<ScriptStep> MakeWait(const nlohmann::json& line, std::string& problem) {
    auto seconds = ScriptFields::Seconds(line, "wait", problem);
    if (!seconds) return nullptr;
    return std::make_unique<TimedStep>(*seconds, nullptr, nullptr);
}

// Each axis is checked by itself, so [1, 1] is accepted although its length is above 1.
std::unique_ptr<ScriptStep> MakeJoystick(const nlohmann::json& line, std::string& problem) {
    const nlohmann::json& axis = line["joystick"];
    if (!axis.is_array() || axis.size() != 2 || !axis[0].is_number() || !axis[1].is_number() ||
        std::abs(axis[0].get<double>()) > 1 || std::abs(axis[1].get<double>()) > 1) {
        problem = "\"joystick\" needs [x, y] with each from -1 to 1";
        return nullptr;
    }
    auto seconds = ScriptFields::Seconds(line, "seconds", problem);
    if (!seconds) return nullptr;
    glm::vec2 value(axis[0].get<float>(), axis[1].get<float>());
    // The axis returns to zero at the end. When another joystick line follows, its value is set
    // within the same InputScript::Tick, so no frame runs with the zero in between.
    return std::make_unique<TimedStep>(
        *seconds, [value](Runtime& r) { r.input().SetAxis(Input::kJoystickAxis, value); },
        [](Runtime& r) { r.input().SetAxis(Input::kJoystickAxis, glm::vec2(0)); });
}

// The factory keeps the key as a bare pointer, so it must outlive the factory; string literals do.
// The button stays as set until another step or other code changes it.
ScriptStepFactory MakeButton(const char* key, bool down) {
    return [key, down](const nlohmann::json& line,
                       std::string& problem) -> std::unique_ptr<ScriptStep> {
        auto name = ScriptFields::Name(line, key, problem);
        if (!name) return nullptr;
        return std::make_unique<InstantStep>(
            [name = *name, down](Runtime& r) { r.input().SetButton(name, down); });
    };
}

std::unique_ptr<ScriptStep> MakeKey(const nlohmann::json& line, std::string& problem) {
    auto name = ScriptFields::Name(line, "key", problem);
    if (!name) return nullptr;
    std::optional<Key> key = KeyFromName(*name);
    if (!key) {
        problem = fmt::format("unknown key '{}'", *name);
        return nullptr;
    }
    // Unlike "wait" and "joystick", a key line may leave out its seconds. The default of 0 sends
    // the key down and up in one call, before the frame runs.
    auto seconds = ScriptFields::NumberOr(line, "seconds", 0, 86400, problem);
    if (!seconds) return nullptr;
    Key k = *key;
    return std::make_unique<TimedStep>(
        *seconds, [k](Runtime& r) { r.input().SetKey(k, true); },
        [k](Runtime& r) { r.input().SetKey(k, false); });
}

}  // namespace

InputScript::InputScript() {
    RegisterStep("wait", MakeWait);
    RegisterStep("joystick", MakeJoystick);
    RegisterStep("press", MakeButton("press", true));
    RegisterStep("release", MakeButton("release", false));
    RegisterStep("tap", [](const nlohmann::json& line, std::string& problem) {
        return TapStep::FromLine(line, problem);
    });
    RegisterStep("key", MakeKey);
    RegisterStep("advance_clock", AdvanceClockStep::FromLine);
}

// Adds to the steps already held, so a second text plays after the first. When a line is bad, the
// steps of the lines before it stay in the list.
bool InputScript::Parse(const std::string& text, const std::string& fileName,
                        std::string& problem) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank lines are counted before they are skipped, so reported numbers match the file.
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string where = fmt::format("{}:{}", fileName, number);
        std::string parseProblem;
        auto document = Resources::ParseJson(line, fileName, &parseProblem, number);
        if (!document) {
            problem = parseProblem;
            return false;
        }
        if (!document->is_object()) {
            problem = where + ": a script line is a JSON object";
            return false;
        }
        std::unique_ptr<ScriptStep> step;
        // Keys without a factory, such as "seconds", are passed over as fields for the step to
        // read. The loop stops at the first key that has one, so a line gives one step, and a
        // further step key in it has no effect.
        for (const auto& [key, value] : document->items()) {
            auto factory = factories_.find(key);
            if (factory == factories_.end()) continue;
            std::string stepProblem;
            try {
                step = factory->second(*document, stepProblem);
            } catch (const nlohmann::json::exception& error) {
                // A step that reads a value of the wrong kind names it in the library's words.
                stepProblem = fmt::format("\"{}\": {}", key, error.what());
                step = nullptr;
            }
            if (!step) {
                problem = where + ": " + stepProblem;
                return false;
            }
            break;
        }
        if (!step) {
            problem = where + ": no known step in this line";
            return false;
        }
        // The position is kept with the step because a failure during play has to name its line
        // long after the text is gone.
        lines_.push_back({std::move(step), std::move(where)});
    }
    return true;
}

// The result tells whether a step is still running, not whether anything happened: a script with a
// single "press" line sets the button and returns false in the same call. After a failure, further
// calls play nothing.
bool InputScript::Tick(Runtime& runtime, float frameSeconds) {
    // Finished steps hand over at once, so a press and the wait after it share a frame.
    while (!failure_ && current_ < lines_.size()) {
        const Line& line = lines_[current_];
        const StepStatus status = line.step->Tick(runtime, frameSeconds);
        // The index stays put, so the same step is ticked again for the next frame.
        if (status == StepStatus::Running) return true;
        if (status == StepStatus::Failed) {
            // Setting failure_ is also what keeps later calls out of the loop.
            failure_ = line.where + ": " + line.step->failure();
            Log::Errorf("Script step failed at {}", *failure_);
            return false;
        }
        ++current_;
    }
    return false;
}

}  // namespace engine

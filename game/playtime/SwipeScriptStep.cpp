/*
 * Plays a scripted one-finger swipe through the engine's input, as if a player had made it.
 * FromLine checks the JSON line and builds the step, and Tick then advances it frame by frame:
 * touch down, moves along a straight line, lift. Points stay as shares of the screen until they
 * are sent, so one script fits different resolutions.
 */
#include "game/playtime/SwipeScriptStep.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"
#include "engine/scripting/ScriptFields.h"

#include <fmt/format.h>

namespace game {
namespace {

// The finger the script plays.
constexpr int kScriptFinger = 0;

// Accepts exactly two numbers from 0 to 1, both ends included. Anything else fills in the problem
// text and returns nothing, which makes FromLine give up at the first bad field.
std::optional<glm::vec2> ScreenShare(const nlohmann::json& line, const char* key, std::string& problem) {
    const nlohmann::json* value = line.contains(key) ? &line[key] : nullptr;
    const auto share = [](const nlohmann::json& v) { return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1; };
    if (!value || !value->is_array() || value->size() != 2 || !share((*value)[0]) || !share((*value)[1])) {
        problem = fmt::format("\"{}\" needs [x, y] with each from 0 to 1 (a share of the screen)", key);
        return std::nullopt;
    }
    return glm::vec2((*value)[0].get<float>(), (*value)[1].get<float>());
}

}  // namespace

SwipeScriptStep::SwipeScriptStep(glm::vec2 from, glm::vec2 to, float seconds)
    : from_(from), to_(to), seconds_(seconds) {}

engine::StepStatus SwipeScriptStep::Tick(engine::Runtime& runtime, float frameSeconds) {
    engine::Input& input = runtime.input();
    const glm::vec2 screen = input.screenSize();
    // The first tick only puts the finger down and its frame time is not counted, so even a swipe
    // of zero seconds takes two ticks.
    if (!down_) {
        down_ = true;
        input.BeginTouch(kScriptFinger, from_ * screen);
        return engine::StepStatus::Running;
    }
    elapsed_ += frameSeconds;
    // The small margin keeps rounding in the summed frame times from costing an extra frame. For
    // 0.1 seconds at 0.05 a frame, the second tick moves the finger halfway and the third lifts
    // it. Zero seconds fails this test at once, so the division below never sees a zero.
    if (elapsed_ + 1e-4f < seconds_) {
        input.MoveTouch(kScriptFinger, glm::mix(from_, to_, elapsed_ / seconds_) * screen);
        return engine::StepStatus::Running;
    }
    input.EndTouch(kScriptFinger, to_ * screen);
    return engine::StepStatus::Done;
}

std::unique_ptr<engine::ScriptStep> SwipeScriptStep::FromLine(const nlohmann::json& line, std::string& problem) {
    auto from = ScreenShare(line, "swipe", problem);
    if (!from) return nullptr;
    auto to = ScreenShare(line, "to", problem);
    if (!to) return nullptr;
    auto seconds = engine::ScriptFields::Seconds(line, "seconds", problem);
    if (!seconds) return nullptr;
    return std::make_unique<SwipeScriptStep>(*from, *to, *seconds);
}

void SwipeScriptStep::Register(engine::InputScript& script) { script.RegisterStep("swipe", FromLine); }

}  // namespace game

/*
 * Plays a tap over at least two frames: one puts the finger down, the next lifts it. The optional
 * point down_ is the state between them: empty while waiting for the widget, set once the finger
 * is down. The check runs before both the press and the lift.
 */
#include "engine/scripting/TapStep.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/ScreenPicker.h"
#include "engine/scripting/ScriptFields.h"
#include "engine/ui/Selectable.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr glm::vec2 kOffScreen{-1, -1};

}  // namespace

// Besides returning the reason, this stores the touch point in down_. The check runs last, so
// down_ may already be set when a reason comes back.
std::optional<std::string> TapStep::WhyNot(Runtime& runtime) {
    Scene* scene = runtime.activeScene();
    GameObject* widget = scene ? scene->Find(widget_) : nullptr;
    if (!widget) return fmt::format("no active widget named '{}' to tap", widget_);
    const auto* selectable = widget->GetComponent<Selectable>();
    if (!selectable || !selectable->IsInteractable())
        return fmt::format("'{}' does not take taps now", widget_);
    down_ = ScreenPicker::ReachablePoint(*scene, *widget);
    if (!down_) return fmt::format("'{}' is covered or off the screen", widget_);
    if (check_) return check_(runtime);
    return std::nullopt;
}

StepStatus TapStep::Tick(Runtime& runtime, float frameSeconds) {
    if (down_) {
        // The finger went down a frame ago. It lifts where it went down, unless the check no
        // longer holds: then it slides off the screen first, so nothing is clicked.
        const std::optional<std::string> reason = check_ ? check_(runtime) : std::nullopt;
        runtime.input().EndTouch(kScriptFinger, reason ? kOffScreen : *down_);
        return reason ? Fail(*reason) : StepStatus::Done;
    }
    if (std::optional<std::string> reason = WhyNot(runtime)) {
        // A failed check leaves down_ set, and the next Tick would then lift a finger that never
        // went down.
        down_.reset();
        // Patience is tested before it is reduced: with 0.05 seconds and frames of 0.02, three
        // frames wait and the fourth fails. With 0 the first frame fails.
        if (patience_ <= 0) return Fail(*reason);
        patience_ -= frameSeconds;
        return StepStatus::Running;
    }
    runtime.input().BeginTouch(kScriptFinger, *down_);
    return StepStatus::Running;
}

std::unique_ptr<ScriptStep> TapStep::FromLine(const nlohmann::json& line, std::string& problem,
                                              const Expectation& expectation) {
    auto name = ScriptFields::Name(line, "tap", problem);
    if (!name) return nullptr;
    auto patience = ScriptFields::NumberOr(line, "seconds", 0, 3600, problem);
    if (!patience) return nullptr;
    if (!line.contains("expect")) return std::make_unique<TapStep>(*name, *patience);
    if (!expectation) {
        problem = "\"expect\" is not known for this tap";
        return nullptr;
    }
    auto expected = ScriptFields::Name(line, "expect", problem);
    if (!expected) return nullptr;
    // The expectation is called once, while the line is read; the check it returns is what runs
    // during play.
    return std::make_unique<TapStep>(*name, *patience, expectation(*expected));
}

}  // namespace engine

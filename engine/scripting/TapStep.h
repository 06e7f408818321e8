#pragma once

#include "engine/scripting/ScriptStep.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A script step that taps a widget as a finger would: a touch goes down at a point of the
/// widget's on-screen rectangle that nothing covers and lifts in the next frame, through the
/// input system, so the widget reacts only if a player could have tapped it. It fails when no
/// active widget has the name, the widget takes no input, it is covered or off screen, or the
/// extra check fails; with a patience of some seconds it waits that long for all to hold.
class TapStep : public ScriptStep {
public:
    /// A further condition for the tap: the reason it does not hold, or nullopt.
    using Check = std::function<std::optional<std::string>(Runtime& runtime)>;
    /// Makes the condition that the "expect" value of a tap line asks for.
    using Expectation = std::function<Check(const std::string& expected)>;

    /// A tap of the widget on the first active object with a name.
    TapStep(std::string widget, float patienceSeconds = 0, Check check = {})
        : widget_(std::move(widget)), patience_(patienceSeconds), check_(std::move(check)) {}
    /// Puts the finger down once the widget can be tapped, and lifts it a frame later.
    StepStatus Tick(Runtime& runtime, float frameSeconds) override;

    /// Reads {"tap": "Widget", "seconds": patience, "expect": "Name"}; "expect" is known only
    /// with an expectation. nullptr with a problem when the line is bad.
    static std::unique_ptr<ScriptStep> FromLine(const nlohmann::json& line, std::string& problem,
                                                const Expectation& expectation = {});
    /// The finger id that scripted taps use.
    static constexpr int kScriptFinger = 90;

private:
    std::optional<std::string> WhyNot(Runtime& runtime);

    std::string widget_;
    float patience_;
    Check check_;
    std::optional<glm::vec2> down_;
};

}  // namespace engine

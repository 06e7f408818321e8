#pragma once

#include "engine/scripting/ScriptStep.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// {"advance_clock": "26h"}: moves the device's wall clock by a span ("90s", "15m", "26h", "3d";
/// a leading "-" moves it back), as a player who leaves the game and returns later would.
class AdvanceClockStep : public ScriptStep {
public:
    /// A step moving the clock by a number of seconds.
    explicit AdvanceClockStep(double seconds) : seconds_(seconds) {}
    /// Moves the clock at once.
    StepStatus Tick(Runtime& runtime, float frameSeconds) override;

    /// The seconds of a span text, or nothing (with the problem) when it is not one.
    static std::optional<double> ParseSpan(std::string_view text, std::string& problem);
    /// The step of a script line, or nullptr with the problem.
    static std::unique_ptr<ScriptStep> FromLine(const nlohmann::json& line, std::string& problem);

private:
    double seconds_;
};

}  // namespace engine

/*
 * Turns the span text of a script line into signed seconds and moves the wall clock by them.
 * FromLine checks the text through ParseSpan while the script is being read, so a bad span is
 * reported before any step plays. Tick then applies the stored seconds once and is done in the
 * same call.
 */
#include "engine/scripting/AdvanceClockStep.h"

#include "engine/calendar/WallClock.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The longest span a step may move the clock: ten years.
constexpr double kMostSeconds = 10 * 366 * 86400.0;

constexpr std::string_view kSpanHelp =
    "\"advance_clock\" needs a span such as \"90s\", \"15m\", \"26h\" or \"-3d\" (at most ten years)";

// Zero stands for an unknown unit, which ParseSpan rejects.
double UnitSeconds(char unit) {
    switch (unit) {
        case 's': return 1;
        case 'm': return 60;
        case 'h': return 3600;
        case 'd': return 86400;
        default: return 0;
    }
}

}  // namespace

StepStatus AdvanceClockStep::Tick(Runtime&, float) {
    WallClock::Advance(seconds_);
    return StepStatus::Done;
}

std::optional<double> AdvanceClockStep::ParseSpan(std::string_view text, std::string& problem) {
    // Filled in ahead of the checks so that each early return carries the message; success clears
    // it.
    problem = std::string(kSpanHelp) + ", not \"" + std::string(text) + "\"";
    // Two characters at least leave one before the unit, which makes number.front() valid below.
    if (text.size() < 2) return std::nullopt;
    const double unit = UnitSeconds(text.back());
    std::string_view number = text.substr(0, text.size() - 1);
    const bool back = number.front() == '-';
    if (back) number.remove_prefix(1);
    double amount = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
    // The number must use up all the text before the unit, so "1x5m" fails. A sign left after the
    // first is caught by amount < 0, as in "--3d". The limit is tested on the size alone and so
    // holds in both directions: "-3d" passes and gives -259200.
    if (unit == 0 || number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(amount) || amount < 0 || amount * unit > kMostSeconds)
        return std::nullopt;
    problem.clear();
    return (back ? -amount : amount) * unit;
}

std::unique_ptr<ScriptStep> AdvanceClockStep::FromLine(const nlohmann::json& line,
                                                       std::string& problem) {
    // The line must hold this key, because indexing a const object does not add a missing one.
    const nlohmann::json& span = line["advance_clock"];
    if (!span.is_string()) {
        problem = std::string(kSpanHelp);
        return nullptr;
    }
    const std::optional<double> seconds = ParseSpan(span.get<std::string>(), problem);
    if (!seconds) return nullptr;
    return std::make_unique<AdvanceClockStep>(*seconds);
}

}  // namespace engine

/*
 * Reads and checks single fields of a script line for the step factories. Each reader returns the
 * value, or nothing together with a message naming the key, so a factory can pass the problem on
 * unchanged.
 */
#include "engine/scripting/ScriptFields.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kDaySeconds = 86400;

// The kind is tested first because get<double>() throws on a value that is not a number. Both ends
// are included: with a limit of 86400, 86400 passes and 86400.5 does not.
bool InRange(const nlohmann::json& value, float most) {
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0 &&
           value.get<double>() <= most;
}

}  // namespace

std::optional<std::string> ScriptFields::Name(const nlohmann::json& line, const char* key,
                                              std::string& problem) {
    const auto found = line.find(key);
    if (found == line.end() || !found->is_string() || found->get<std::string>().empty()) {
        problem = fmt::format("\"{}\" needs a non-empty name", key);
        return std::nullopt;
    }
    return found->get<std::string>();
}

// The fallback is returned without a range check. A key that is present but null is an error, not
// a missing key.
std::optional<float> ScriptFields::NumberOr(const nlohmann::json& line, const char* key,
                                            float fallback, float most, std::string& problem) {
    const auto found = line.find(key);
    if (found == line.end()) return fallback;
    if (!InRange(*found, most)) {
        problem = fmt::format("\"{}\" needs a number from 0 to {}", key, most);
        return std::nullopt;
    }
    return found->get<float>();
}

std::optional<float> ScriptFields::Seconds(const nlohmann::json& line, const char* key,
                                           std::string& problem) {
    // Here a missing key is an error, which is what sets this apart from NumberOr.
    const auto found = line.find(key);
    if (found == line.end() || !InRange(*found, kDaySeconds)) {
        problem = fmt::format("\"{}\" needs a number of seconds from 0 to {}", key, kDaySeconds);
        return std::nullopt;
    }
    return found->get<float>();
}

}  // namespace engine

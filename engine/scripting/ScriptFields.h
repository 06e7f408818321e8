#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

/// Reads the values of a script line, each with a problem text that names the key when the value
/// does not fit.
struct ScriptFields {
    /// A non-empty name at a key.
    static std::optional<std::string> Name(const nlohmann::json& line, const char* key,
                                           std::string& problem);
    /// A finite number from 0 to most at a key, or the fallback when the key is absent.
    static std::optional<float> NumberOr(const nlohmann::json& line, const char* key,
                                         float fallback, float most, std::string& problem);
    /// A number of seconds (0 to a day) at a key, which must be there.
    static std::optional<float> Seconds(const nlohmann::json& line, const char* key,
                                        std::string& problem);
};

}  // namespace engine

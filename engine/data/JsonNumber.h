#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace engine {

/// Range-checked reads of numbers from data, so no value out of range is ever converted.
class JsonNumber {
public:
    /// A JSON integer as a 32-bit integer; nullopt when it is not an integer or does not fit.
    static std::optional<int> Int32(const nlohmann::json& value);
    /// A JSON number as a finite float; nullopt when it is not a number or does not fit.
    static std::optional<float> Float(const nlohmann::json& value);
};

}  // namespace engine

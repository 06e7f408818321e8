/*
 * Narrows parsed JSON numbers by comparing the wide stored value with the target's limits before
 * the cast.
 */
#include "engine/data/JsonNumber.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

std::optional<int> JsonNumber::Int32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        // Compared as unsigned, because reading 2^63 or more as a signed value would turn it
        // negative. 2147483648 is one past the largest int and gives nullopt.
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<float> JsonNumber::Float(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    // Tested while still a double: 1e39 is finite here but above the float maximum of about
    // 3.4e38.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(number);
}

}  // namespace engine

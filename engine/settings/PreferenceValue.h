#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// One stored preference: a 32-bit integer, a 32-bit float or a string (the variant index is the
/// kind code kept by the backends: 0 integer, 1 float, 2 string).
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

}  // namespace engine

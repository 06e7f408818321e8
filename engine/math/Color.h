#pragma once

#include <string_view>

namespace engine {

/// A linear RGBA colour with components in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Component-wise equality.
    bool operator==(const Color&) const = default;
};

/// Reads "#RRGGBB" or "#RRGGBBAA" into out; false (out untouched) when the text is neither.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine

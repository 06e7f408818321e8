/*
 * Parses "#RRGGBB" or "#RRGGBBAA" into channels from 0 to 1; without the last pair, alpha is 1.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace engine {

bool ParseHexColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i + 1 < text.size(); i += 2) {
        auto result = std::from_chars(text.data() + i, text.data() + i + 2, channels[i / 2], 16);
        // Both digits must be used up, so "1G" fails, and out stays untouched.
        if (result.ec != std::errc() || result.ptr != text.data() + i + 2) return false;
    }
    out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

}  // namespace engine

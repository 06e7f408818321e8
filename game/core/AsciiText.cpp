/*
 * Lowers ASCII letters without the locale, so bytes of multi-byte characters pass through
 * unchanged.
 */
#include "game/core/AsciiText.h"

namespace game {

std::string AsciiText::Lower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

}  // namespace game

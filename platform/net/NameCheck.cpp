/*
 * Walks a name one UTF-8 sequence at a time and reports the first fault it meets. Control
 * characters are judged on decoded code points, not on raw bytes, so a continuation byte such as
 * 0x85 inside a longer character does not count as one.
 */
#include "platform/net/NameCheck.h"

#include <cstdint>

namespace platform::net {
namespace {

/// Length of the UTF-8 sequence at text[at] and its code point; 0 when it is not valid UTF-8
/// (bad lead or continuation byte, overlong form, surrogate or beyond U+10FFFF).
std::size_t Decode(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        least = 0x80;
        codePoint = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        least = 0x800;
        codePoint = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        least = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3f);
    }
    // The bytes C0 AF decode to 0x2F, below the least value 0x80 for two bytes, so that overlong
    // form is refused.
    if (codePoint < least || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;
    return length;
}

bool IsControl(std::uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7f && codePoint <= 0x9f);
}

}  // namespace

std::string NameFault(std::string_view name) {
    if (name.empty()) return "empty name";
    for (std::size_t at = 0; at < name.size();) {
        std::uint32_t codePoint = 0;
        const std::size_t length = Decode(name, at, codePoint);
        if (length == 0) return "name is not valid UTF-8";
        if (IsControl(codePoint)) return "control character in a name";
        at += length;
    }
    return {};
}

}  // namespace platform::net

/*
 * Turns bytes into padded Base64 text and back. Encoding packs up to three bytes into a 24-bit
 * group and cuts it into four 6-bit characters; decoding looks each character up in a table and
 * gathers bits until a byte is full. The table is built from the same alphabet the encoder uses,
 * so the two directions cannot disagree.
 */
#include "engine/data/Base64.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotBase64 = 0xff;

// The value of each character, so that long payloads (meshes' buffers) decode by table.
constexpr std::array<std::uint8_t, 256> Values() {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotBase64);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}
constexpr std::array<std::uint8_t, 256> kValues = Values();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        // The first byte sits in the top 8 of 24 bits, and missing bytes stay zero. For the single
        // byte 0x4D, count is 1, so k = 0 and 1 give "T" and "Q" and the rest is padding: "TQ==".
        std::uint32_t group = bytes[i] << 16;
        if (count > 1) group |= bytes[i + 1] << 8;
        if (count > 2) group |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Padding stands only at the very end: one or two "=", anything else is not Base64.
    std::size_t padding = 0;
    // The length is a non-zero multiple of 4 here, so looking at the second-to-last character
    // stays in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::string_view body = text.substr(0, text.size() - padding);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(body.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : body) {
        const std::uint8_t value = kValues[static_cast<unsigned char>(c)];
        if (value == kNotBase64) return std::nullopt;
        bits = bits << 6 | value;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> held));
        }
    }
    return bytes;
}

}  // namespace engine

/*
 * Packs a list of strings into one storable text and reads it back. Encode puts the entry lengths
 * in a Base64 header, and Decode uses them to cut the joined body apart again. For example, "ab"
 * and "c" give the header bytes 3, 2, 1 and the text "AwIB|abc".
 */
#include "game/core/StringArrayCodec.h"

#include "engine/data/Base64.h"

namespace game {

std::optional<std::string> StringArrayCodec::Encode(std::span<const std::string> entries) {
    std::vector<std::uint8_t> header{StringArrayTypeCode};
    std::size_t bodyLength = 0;
    for (const std::string& entry : entries) {
        // Each length has one header byte, so a longer entry would not fit; the whole array is
        // refused, not cut short.
        if (entry.size() > MaxEntryLength) return std::nullopt;
        header.push_back(static_cast<std::uint8_t>(entry.size()));
        bodyLength += entry.size();
    }
    std::string stored = engine::Base64::Encode(header);
    stored.reserve(stored.size() + 1 + bodyLength);
    stored += '|';
    for (const std::string& entry : entries) stored += entry;
    return stored;
}

StringArrayCodec::Decoded StringArrayCodec::Decode(std::string_view stored) {
    // The Base64 alphabet has no "|", so the first one ends the header even when entries contain
    // that character.
    const std::size_t separator = stored.find('|');
    if (separator == std::string_view::npos || separator < 4) return {{}, Problem::Corrupt};
    const auto header = engine::Base64::Decode(stored.substr(0, separator));
    if (!header || header->empty()) return {{}, Problem::Corrupt};
    if ((*header)[0] != StringArrayTypeCode) return {{}, Problem::NotStringArray};
    Decoded decoded;
    std::size_t position = separator + 1;
    for (std::size_t i = 1; i < header->size(); ++i) {
        const std::size_t length = (*header)[i];
        // The position never passes the end of the text, so this subtraction cannot wrap around.
        if (length > stored.size() - position) return {{}, Problem::Corrupt};
        decoded.entries.emplace_back(stored.substr(position, length));
        position += length;
    }
    return decoded;
}

}  // namespace game

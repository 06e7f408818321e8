#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The one-string form of a string array: a Base64 header (the type code 3, then each entry's
/// length as one byte), the character "|", then the entries run together.
class StringArrayCodec {
public:
    /// Header type code of a string array.
    static constexpr std::uint8_t StringArrayTypeCode = 3;
    /// Longest entry, in bytes.
    static constexpr std::size_t MaxEntryLength = 255;

    /// Why a stored text could not be read as a string array.
    enum class Problem { None, Corrupt, NotStringArray };

    /// The entries read back, empty when there was a problem.
    struct Decoded {
        std::vector<std::string> entries;
        Problem problem = Problem::None;
    };

    /// The stored form, or nothing when an entry is longer than MaxEntryLength.
    static std::optional<std::string> Encode(std::span<const std::string> entries);
    /// The entries of a stored form.
    static Decoded Decode(std::string_view stored);
};

}  // namespace game

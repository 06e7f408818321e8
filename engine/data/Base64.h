#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
public:
    /// The text form of the bytes.
    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// The bytes of a padded text, or nothing when it is not valid Base64.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine

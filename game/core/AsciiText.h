#pragma once

#include <string>
#include <string_view>

namespace game {

/// Letter-case helpers for ids and keys, which are plain ASCII.
class AsciiText {
public:
    /// The text with A-Z lowered; other bytes unchanged.
    static std::string Lower(std::string_view text);
};

}  // namespace game

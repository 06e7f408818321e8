#pragma once

#include "game/core/AsciiText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// A settings key with its value type and the value read when it is absent.
template <class T, class Name = std::string_view>
struct SettingKey {
    Name name;
    T defaultValue{};
};

/// An integer key.
using IntKey = SettingKey<std::int32_t>;
/// A float key.
using FloatKey = SettingKey<float>;
/// A boolean key (stored as the integer 1 or 0).
using BoolKey = SettingKey<bool>;
/// A string key.
using StringKey = SettingKey<std::string_view>;

/// Keys made of a fixed prefix and a name part, all of one type and default.
template <class T>
struct SettingKeyFamily {
    std::string_view prefix;
    T defaultValue{};
    /// Whether the name part is lowered (ASCII) before it is appended.
    bool lowerCaseName = false;

    /// The key for one name part.
    SettingKey<T, std::string> operator()(std::string_view part) const {
        std::string name(prefix);
        name += lowerCaseName ? AsciiText::Lower(part) : std::string(part);
        return {std::move(name), defaultValue};
    }
    /// The key for a number, such as a day of the reward calendar.
    SettingKey<T, std::string> operator()(int number) const {
        return (*this)(std::to_string(number));
    }
};

/// A key holding a list of strings in one string.
struct StringArrayKey {
    std::string_view name;
};

/// How a date is written into a string key.
enum class DateEncoding {
    /// Local ticks as decimal text.
    Ticks,
    /// The ISO 8601 round-trip text with seven fractional digits and offset.
    RoundTrip,
    /// The text "MM/dd/yyyy HH:mm:ss".
    DefaultText,
};

/// A key holding a date in one of the text encodings.
struct DateKey {
    std::string_view name;
    DateEncoding encoding = DateEncoding::Ticks;
};

}  // namespace game

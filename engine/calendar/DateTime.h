#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

/// A local date and time counted in 100-nanosecond ticks since 0001-01-01 00:00, with the
/// offset from UTC of the clock that read it (0 when unknown).
class DateTime {
public:
    /// Ticks in one second.
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    /// Ticks in one minute.
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    /// Ticks in one day.
    static constexpr std::int64_t TicksPerDay = 24 * 60 * TicksPerMinute;
    /// The last tick of 9999-12-31.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;
    /// The largest offset from UTC accepted, in minutes.
    static constexpr int MaxOffsetMinutes = 14 * 60;

    /// Calendar fields of a date and time.
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        /// Ticks past the second, 0 to 9,999,999.
        int fraction = 0;
    };

    /// The minimum date (tick 0), which readers take as never stored.
    constexpr DateTime() = default;

    /// The date at the tick count, or nothing when out of range.
    static std::optional<DateTime> FromTicks(std::int64_t ticks, int offsetMinutes = 0);
    /// The date with these calendar fields, or nothing when a field is out of range.
    static std::optional<DateTime> FromFields(const Fields& fields, int offsetMinutes = 0);

    /// Ticks of the local date and time.
    std::int64_t Ticks() const { return ticks_; }
    /// Offset of the local clock from UTC, in minutes.
    int OffsetMinutes() const { return offsetMinutes_; }
    /// Ticks of the same instant in UTC.
    std::int64_t UtcTicks() const { return ticks_ - offsetMinutes_ * TicksPerMinute; }
    /// The calendar fields.
    Fields ToFields() const;
    /// This date moved by a number of ticks, kept within the valid range.
    DateTime AddTicks(std::int64_t ticks) const;
    /// This date moved by a number of seconds, kept within the valid range.
    DateTime AddSeconds(double seconds) const;
    /// Whether this is the minimum date.
    bool IsMinValue() const { return ticks_ == 0; }

    /// Orders by local ticks, then by offset.
    auto operator<=>(const DateTime&) const = default;

private:
    constexpr DateTime(std::int64_t ticks, int offsetMinutes)
        : ticks_(ticks), offsetMinutes_(offsetMinutes) {}

    std::int64_t ticks_ = 0;
    int offsetMinutes_ = 0;
};

}  // namespace engine

/*
 * Converts between a tick count and calendar fields by way of a day count, and moves dates without
 * leaving the valid range. The day helpers count from 1970-01-01, while ticks count from
 * 0001-01-01, so kDaysBeforeUnixEpoch is added going one way and subtracted going the other.
 * FromTicks and FromFields reject bad input; AddTicks and AddSeconds clamp instead.
 */
#include "engine/calendar/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Days from 1970-01-01 to 0001-01-01 of the proleptic Gregorian calendar.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be 1 to 12, since it indexes the table; FromFields checks that first.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years run from March here, so a leap day comes last and shifts no other month. January and
    // February belong to the year before: 2024-02-29 is counted in 2023, as day 365 from 1 March.
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146'097 + dayOfEra - 719'468;
}

DateTime::Fields CivilFromDays(std::int64_t days) {
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const int dayOfEra = static_cast<int>(days - era * 146'097);
    // Taking out the leap days first makes the division by 365 exact at the edges: the era's last
    // day, 146096, becomes 145999 and gives year 399, not 400.
    const int yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Reverses the month formula: day 365 gives shifted month 11, which starts at day 337, so the
    // result is 29 February.
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    DateTime::Fields fields;
    fields.day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    fields.month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    fields.year = static_cast<int>(yearOfEra + era * 400) + (fields.month <= 2);
    return fields;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, int offsetMinutes) {
    if (ticks < 0 || ticks > MaxTicks || std::abs(offsetMinutes) > MaxOffsetMinutes)
        return std::nullopt;
    return DateTime(ticks, offsetMinutes);
}

std::optional<DateTime> DateTime::FromFields(const Fields& f, int offsetMinutes) {
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DaysInMonth(f.year, f.month) || f.hour < 0 || f.hour > 23 || f.minute < 0 ||
        f.minute > 59 || f.second < 0 || f.second > 59 || f.fraction < 0 ||
        f.fraction >= TicksPerSecond)
        return std::nullopt;
    // For 0001-01-01 the two terms cancel to 0, giving tick 0.
    const std::int64_t days = DaysFromCivil(f.year, f.month, f.day) + kDaysBeforeUnixEpoch;
    const std::int64_t seconds = (f.hour * 60 + f.minute) * 60 + f.second;
    return FromTicks(days * TicksPerDay + seconds * TicksPerSecond + f.fraction, offsetMinutes);
}

DateTime::Fields DateTime::ToFields() const {
    // Ticks are never negative, so plain division and remainder split the day from the time
    // correctly.
    Fields fields = CivilFromDays(ticks_ / TicksPerDay - kDaysBeforeUnixEpoch);
    const std::int64_t ofDay = ticks_ % TicksPerDay;
    const std::int64_t seconds = ofDay / TicksPerSecond;
    fields.hour = static_cast<int>(seconds / 3600);
    fields.minute = static_cast<int>(seconds / 60 % 60);
    fields.second = static_cast<int>(seconds % 60);
    fields.fraction = static_cast<int>(ofDay % TicksPerSecond);
    return fields;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // The distance left to the limit in the direction of travel. Limiting the move before adding
    // avoids overflow: at tick 5, a move of -8 is cut to -5 and lands on 0.
    const std::int64_t room = ticks >= 0 ? MaxTicks - ticks_ : -ticks_;
    const std::int64_t moved = ticks >= 0 ? std::min(ticks, room) : std::max(ticks, room);
    return DateTime(ticks_ + moved, offsetMinutes_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Clamped while still a double, because casting an infinite or oversized value to an integer
    // is undefined. AddTicks then trims the move to the room actually left.
    const double ticks = std::clamp(std::round(seconds * TicksPerSecond),
                                    -static_cast<double>(MaxTicks), static_cast<double>(MaxTicks));
    return AddTicks(static_cast<std::int64_t>(ticks));
}

}  // namespace engine

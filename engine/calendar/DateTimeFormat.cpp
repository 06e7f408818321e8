/*
 * Converts dates to and from two text layouts. Both parsers walk a Cursor over the text from left
 * to right in one chain of || tests, so the first mismatch ends the parse with nullopt. The layout
 * is checked here, while the plain date and time numbers go unchecked to DateTime::FromFields,
 * whose optional result is returned as it is.
 */
#include "engine/calendar/DateTimeFormat.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

// Reads fixed-width fields and literal characters from the front of a text.
class Cursor {
public:
    // Holds a view, not a copy, so the text must outlive the cursor.
    explicit Cursor(std::string_view text) : text_(text) {}

    // Takes exactly count digits or consumes nothing. On failure value may hold a partial number:
    // "1x" with count 2 leaves 1 in it.
    bool Digits(int count, int& value) {
        if (text_.size() < static_cast<std::size_t>(count)) return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (text_[i] < '0' || text_[i] > '9') return false;
            value = value * 10 + (text_[i] - '0');
        }
        text_.remove_prefix(count);
        return true;
    }

    // Consumes the character only on a match, so a failed call doubles as a test for optional
    // parts, as ReadOffset does with 'Z', '+' and '-'.
    bool Literal(char expected) {
        if (text_.empty() || text_.front() != expected) return false;
        text_.remove_prefix(1);
        return true;
    }

    // Up to seven fractional digits, scaled to ticks.
    bool Fraction(int& ticks) {
        int count = 0;
        ticks = 0;
        while (count < 7 && !text_.empty() && text_.front() >= '0' && text_.front() <= '9') {
            ticks = ticks * 10 + (text_.front() - '0');
            text_.remove_prefix(1);
            ++count;
        }
        // Missing digits count as trailing zeros: "25" is read as 25 and multiplied five times to
        // 2500000, a quarter of a second. An eighth digit stays in the text, where ReadOffset then
        // refuses it.
        for (int i = count; i < 7; ++i) ticks *= 10;
        return count > 0;
    }

    bool Done() const { return text_.empty(); }

private:
    std::string_view text_;
};

// Accepts a missing offset or 'Z' as zero. Text left after the offset is not refused here, so the
// caller must still check Done().
bool ReadOffset(Cursor& cursor, int& offsetMinutes) {
    offsetMinutes = 0;
    if (cursor.Done() || cursor.Literal('Z')) return true;
    int sign = 0;
    if (cursor.Literal('+'))
        sign = 1;
    else if (cursor.Literal('-'))
        sign = -1;
    int hours = 0;
    int minutes = 0;
    if (sign == 0 || !cursor.Digits(2, hours) || !cursor.Literal(':') ||
        !cursor.Digits(2, minutes) || minutes > 59)
        return false;
    // The sign covers hours and minutes together: "-05:30" gives -330.
    offsetMinutes = sign * (hours * 60 + minutes);
    return true;
}

}  // namespace

std::string DateTimeFormat::ToRoundTrip(const DateTime& date) {
    const DateTime::Fields f = date.ToFields();
    // Splitting the absolute value keeps the minus out of both parts: -330 is written as '-', 05
    // and 30. The sign comes from the original offset, so -30 still shows as "-00:30".
    const int offset = std::abs(date.OffsetMinutes());
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", f.year, f.month,
                       f.day, f.hour, f.minute, f.second, f.fraction,
                       date.OffsetMinutes() < 0 ? '-' : '+', offset / 60, offset % 60);
}

std::optional<DateTime> DateTimeFormat::ParseRoundTrip(std::string_view text) {
    Cursor cursor(text);
    DateTime::Fields f;
    if (!cursor.Digits(4, f.year) || !cursor.Literal('-') || !cursor.Digits(2, f.month) ||
        !cursor.Literal('-') || !cursor.Digits(2, f.day) || !cursor.Literal('T') ||
        !cursor.Digits(2, f.hour) || !cursor.Literal(':') || !cursor.Digits(2, f.minute) ||
        !cursor.Literal(':') || !cursor.Digits(2, f.second))
        return std::nullopt;
    // Once a dot is consumed at least one digit must follow, so a text ending in "13." is refused.
    if (cursor.Literal('.') && !cursor.Fraction(f.fraction)) return std::nullopt;
    int offsetMinutes = 0;
    if (!ReadOffset(cursor, offsetMinutes) || !cursor.Done()) return std::nullopt;
    return DateTime::FromFields(f, offsetMinutes);
}

std::string DateTimeFormat::ToDefault(const DateTime& date) {
    const DateTime::Fields f = date.ToFields();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", f.month, f.day, f.year, f.hour,
                       f.minute, f.second);
}

std::optional<DateTime> DateTimeFormat::ParseDefault(std::string_view text) {
    Cursor cursor(text);
    DateTime::Fields f;
    if (!cursor.Digits(2, f.month) || !cursor.Literal('/') || !cursor.Digits(2, f.day) ||
        !cursor.Literal('/') || !cursor.Digits(4, f.year) || !cursor.Literal(' ') ||
        !cursor.Digits(2, f.hour) || !cursor.Literal(':') || !cursor.Digits(2, f.minute) ||
        !cursor.Literal(':') || !cursor.Digits(2, f.second) || !cursor.Done())
        return std::nullopt;
    return DateTime::FromFields(f);
}

}  // namespace engine

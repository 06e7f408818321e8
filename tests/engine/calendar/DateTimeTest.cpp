/*
 * Pins the behaviour of DateTime, its two text forms and the process clock against known values.
 * Most checks go through At, which turns calendar fields into a DateTime, and then compare tick
 * counts, where one tick is 100 ns and zero is the start of year 1. Factories and parsers return a
 * result that tests false on bad input, while the arithmetic clamps instead of failing. The clock
 * tests pin WallClock, which is shared by the whole process, so they finish with the pin cleared
 * by ProcessState::Reset.
 */
#include "engine/calendar/DateTime.h"

#include "engine/calendar/DateTimeFormat.h"
#include "engine/calendar/WallClock.h"
#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::DateTime;
using engine::DateTimeFormat;

// Builds a date that the test expects to be valid: value() throws on an empty result, so a
// mistyped field fails the test instead of yielding some default date.
DateTime At(DateTime::Fields fields, int offsetMinutes = 0) {
    return DateTime::FromFields(fields, offsetMinutes).value();
}

// The 2000-02-29 row derives its ticks by hand: 31 days of January plus 28 of February put it 59
// days after 1 January, then the time of day and one single tick are added. The first and last
// rows are the two ends of the range, 0 and MaxTicks.
TEST(DateTimeTest, TicksOfKnownDatesRoundTripThroughFields) {
    const struct {
        DateTime::Fields fields;
        std::int64_t ticks;
    } cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000},
        {{2000, 1, 1, 0, 0, 0, 0}, 630'822'816'000'000'000},
        {{2000, 2, 29, 12, 30, 15, 1},
         630'822'816'000'000'000 + 59 * DateTime::TicksPerDay +
             (12 * 3600 + 30 * 60 + 15) * DateTime::TicksPerSecond + 1},
        {{9999, 12, 31, 23, 59, 59, 9'999'999}, DateTime::MaxTicks},
    };
    for (const auto& c : cases) {
        const DateTime date = At(c.fields);
        EXPECT_EQ(date.Ticks(), c.ticks) << c.fields.year;
        // Going back through At proves that ToFields loses nothing, down to the last tick.
        const DateTime::Fields back = date.ToFields();
        EXPECT_EQ(At(back).Ticks(), c.ticks);
        EXPECT_EQ(DateTime::FromTicks(c.ticks)->Ticks(), c.ticks);
    }
}

TEST(DateTimeTest, RejectsOutOfRangeValues) {
    // Fields left out of a row are zero, so each row breaks one bound. 1900 is divisible by 100
    // but not by 400 and so has no 29 February, unlike 2000 above.
    const DateTime::Fields bad[] = {
        {2025, 2, 29},          {1900, 2, 29},
        {2024, 13, 1},          {0, 1, 1},
        {10000, 1, 1},          {2024, 4, 31},
        {2024, 1, 1, 24},       {2024, 1, 1, 0, 60},
        {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, 0, 0, 0, 10'000'000},
    };
    for (const auto& fields : bad) EXPECT_FALSE(DateTime::FromFields(fields)) << fields.year;
    EXPECT_TRUE(DateTime::FromFields({2024, 2, 29}));
    // Ticks are valid from 0 to MaxTicks inclusive, so these two values lie one step outside
    // either end.
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
    EXPECT_FALSE(DateTime::FromTicks(0, 15 * 60));
}

TEST(DateTimeTest, AddingStaysWithinRange) {
    const DateTime start = At({2026, 12, 31, 23, 59, 30});
    // 23:59:30 plus 45 seconds is 00:00:15 on 1 January 2027, so the carry has to run through
    // every field.
    EXPECT_EQ(start.AddSeconds(45).ToFields().year, 2027);
    // Both amounts are too large for plain 64-bit arithmetic: -1e30 seconds does not fit in a tick
    // count, and INT64_MAX added to a positive count overflows. The clamp must therefore act
    // before the sum is formed.
    EXPECT_EQ(start.AddSeconds(-1e30).Ticks(), 0);
    EXPECT_EQ(start.AddTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
}

TEST(DateTimeFormatTest, RoundTripFormFormatsAndParsesBack) {
    const struct {
        DateTime date;
        const char* text;
    } cases[] = {
        {At({2026, 12, 23, 4, 44, 13, 1'234'567}), "2026-12-23T04:44:13.1234567+00:00"},
        {At({2026, 1, 2, 3, 4, 5, 0}, 330), "2026-01-02T03:04:05.0000000+05:30"},
        {At({1, 1, 1}, -8 * 60), "0001-01-01T00:00:00.0000000-08:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeFormat::ToRoundTrip(c.date), c.text);
        // The parser's result is compared whole, so an empty result counts as a mismatch and is
        // never dereferenced.
        EXPECT_EQ(DateTimeFormat::ParseRoundTrip(c.text), c.date) << c.text;
    }
}

TEST(DateTimeFormatTest, RoundTripParserAcceptsShortFormsAndRejectsOthers) {
    // Fraction digits count from the left: ".5" is half a second, or 5,000,000 ticks, not 5.
    EXPECT_EQ(DateTimeFormat::ParseRoundTrip("2026-12-23T04:44:13.5Z"),
              At({2026, 12, 23, 4, 44, 13, 5'000'000}));
    // Text without a zone suffix equals the same fields at offset zero.
    EXPECT_EQ(DateTimeFormat::ParseRoundTrip("2026-12-23T04:44:13"), At({2026, 12, 23, 4, 44, 13}));
    for (const char* text :
         {"", "2026-12-23", "2026-12-23 04:44:13", "2026-02-30T00:00:00", "2026-12-23T04:44:13.",
          "2026-12-23T04:44:13.12345678", "2026-12-23T04:44:13+0100", "2026-12-23T04:44:13+15:00",
          "2026-12-23T04:44:13Zjunk", "+026-12-23T04:44:13"})
        EXPECT_FALSE(DateTimeFormat::ParseRoundTrip(text)) << text;
}

TEST(DateTimeFormatTest, DefaultFormFormatsAndParsesBack) {
    const DateTime date = At({2026, 12, 23, 4, 44, 13});
    EXPECT_EQ(DateTimeFormat::ToDefault(date), "12/23/2026 04:44:13");
    EXPECT_EQ(DateTimeFormat::ParseDefault("12/23/2026 04:44:13"), date);
    // The default form has no fraction, so 999 ticks vanish in the text and would not survive a
    // round trip.
    EXPECT_EQ(DateTimeFormat::ToDefault(At({2026, 12, 23, 4, 44, 13, 999})), "12/23/2026 04:44:13");
    // The month comes first, which makes 23 an invalid month, and the hour needs two digits. Even
    // one trailing space is refused.
    for (const char* text : {"", "23/12/2026 04:44:13", "12/23/2026", "12/23/2026 4:44:13",
                             "12/23/2026 04:44:13 ", "02/29/2025 00:00:00"})
        EXPECT_FALSE(DateTimeFormat::ParseDefault(text)) << text;
}

TEST(WallClockTest, FixedMomentUntilReset) {
    const DateTime fixed = At({2026, 12, 23, 4, 44, 13}, 60);
    engine::WallClock::SetFixed(fixed);
    EXPECT_EQ(engine::WallClock::Now(), fixed);
    engine::ProcessState::Reset();
    // Microseconds times 10 gives 100 ns ticks, the unit of UtcTicks.
    const auto unixTicks = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count() *
                           10;
    // Subtracting the tick count of 1970-01-01 moves the engine's time onto the Unix epoch.
    const std::int64_t utc = engine::WallClock::Now().UtcTicks() - 621'355'968'000'000'000;
    EXPECT_NEAR(static_cast<double>(utc), static_cast<double>(unixTicks),
                60.0 * DateTime::TicksPerSecond);
}

}  // namespace

namespace {

TEST(WallClockTest, AdvanceMovesThePinnedMomentBothWays) {
    const DateTime fixed = At({2027, 1, 1, 10, 0, 0}, 0);
    engine::WallClock::SetFixed(fixed);
    // 26 hours after 10:00 on 1 January is 12:00 on the 2nd; going back 30 hours from there gives
    // 06:00 on the 1st, so the second step starts from the advanced moment.
    engine::WallClock::Advance(26 * 3600.0);
    EXPECT_EQ(engine::WallClock::Now(), At({2027, 1, 2, 12, 0, 0}, 0));
    engine::WallClock::Advance(-30 * 3600.0);
    EXPECT_EQ(engine::WallClock::Now(), At({2027, 1, 1, 6, 0, 0}, 0));
    engine::ProcessState::Reset();
}

}  // namespace

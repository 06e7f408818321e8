/*
 * Pins the stored text form of a string list: a Base64 header, a bar, then the entries run
 * together without separators. The header carries a type byte 3 and one length byte per entry, so
 * the lengths alone tell where entries end. The valid cases go through Encode and Decode in both
 * directions, and the broken ones must come back with a problem and no entries.
 */
#include "game/core/StringArrayCodec.h"

#include "engine/data/Base64.h"

#include <gtest/gtest.h>

namespace {

using game::StringArrayCodec;
using Problem = StringArrayCodec::Problem;

std::string Header(std::vector<std::uint8_t> bytes) {
    return engine::Base64::Encode(bytes);
}

TEST(StringArrayCodecTest, EncodesHeaderBarAndEntries) {
    const struct {
        std::vector<std::string> entries;
        // {"a|b", "", "|"} gives lengths 3, 0 and 1 and the body "a|b|", so only the first bar
        // separates and an empty entry survives.
        std::string stored;
    } cases[] = {
        {{}, "Aw==|"},
        {{"pet_sammy", "place_beach"}, Header({3, 9, 11}) + "|pet_sammyplace_beach"},
        {{"a|b", "", "|"}, Header({3, 3, 0, 1}) + "|a|b|"},
        {{std::string(255, 'x')}, Header({3, 255}) + "|" + std::string(255, 'x')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringArrayCodec::Encode(c.entries), c.stored);
        const auto decoded = StringArrayCodec::Decode(c.stored);
        EXPECT_EQ(decoded.problem, Problem::None) << c.stored;
        EXPECT_EQ(decoded.entries, c.entries) << c.stored;
    }
    EXPECT_EQ(Header({3, 9, 11}), "AwkL");
}

// A length has to fit in one byte; a single overlong entry makes the whole list fail, even beside
// a good one.
TEST(StringArrayCodecTest, RefusesEntriesLongerThan255) {
    EXPECT_FALSE(StringArrayCodec::Encode(std::vector<std::string>{"ok", std::string(256, 'x')}));
}

TEST(StringArrayCodecTest, ReportsCorruptOrForeignText) {
    const struct {
        std::string stored;
        Problem problem;
    } cases[] = {
        {"", Problem::Corrupt},
        {"no bar at all", Problem::Corrupt},
        {"Aw=|", Problem::Corrupt},
        {"|AwkL|pet_sammyplace_beach", Problem::Corrupt},
        {"A!==|", Problem::Corrupt},
        {Header({1, 2}) + "|ab", Problem::NotStringArray},
        {Header({3, 9, 11}) + "|pet_sammyplace_beac", Problem::Corrupt},
        {Header({3, 4}) + "|abc", Problem::Corrupt},
    };
    for (const auto& c : cases) {
        const auto decoded = StringArrayCodec::Decode(c.stored);
        EXPECT_EQ(decoded.problem, c.problem) << c.stored;
        // No partial list may come back, even where the first entries could still be cut out.
        EXPECT_TRUE(decoded.entries.empty()) << c.stored;
    }
}

}  // namespace

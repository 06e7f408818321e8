// Colour marks in a label's text become coloured runs instead of showing as text.

#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::TextRun;

// Passed to the parser as the colour for text outside marks, so runs expected in black are the
// unmarked ones.
constexpr Color kBase{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
};

// Compared through EXPECT_TRUE because gtest's own templates would not find an operator declared
// in this unnamed namespace.
bool operator==(const TextRun& a, const TextRun& b) { return a.text == b.text && a.color == b.color; }

class RichTextCases : public testing::TestWithParam<RichCase> {};

TEST_P(RichTextCases, SplitsTheTextIntoItsColouredRuns) {
    const std::vector<TextRun> runs = engine::ParseRichText(GetParam().text, kBase);
    // Stops the test on a wrong count, since the loop indexes the expected runs by the parsed
    // size.
    ASSERT_EQ(runs.size(), GetParam().runs.size()) << GetParam().text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i].text) << GetParam().text;
        EXPECT_TRUE(runs[i] == GetParam().runs[i]) << GetParam().text << " run " << i;
    }
}

// Colour marks nest: after the inner end mark, "c" is red again, and only the outer end returns
// "d" to the base. The italic mark vanishes without splitting "2: B".
INSTANTIATE_TEST_SUITE_P(
    Marks, RichTextCases,
    testing::Values(
        RichCase{"1:  Alma\t 25\n", {{"1:  Alma\t 25\n", kBase}}},
        RichCase{"1: A\n<color=#ffffffff>2: <i>B</i></color>\n",
                 {{"1: A\n", kBase}, {"2: B", kWhite}, {"\n", kBase}}},
        RichCase{"<color=#ff0000>a<color=#ffffff>b</color>c</color>d",
                 {{"a", kRed}, {"b", kWhite}, {"c", kRed}, {"d", kBase}}},
        // An unknown or malformed mark is text, a stray end changes nothing.
        RichCase{"<3 <color=red>x</color> y", {{"<3 <color=red>x y", kBase}}},
        RichCase{"<color=#ff0000>open to the end", {{"open to the end", kRed}}},
        RichCase{"", {}}));

}  // namespace

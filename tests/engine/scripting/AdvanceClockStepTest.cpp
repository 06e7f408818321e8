/*
 * Checks the parser that turns a span such as "26h" into seconds, and the message it leaves when
 * it refuses one.
 */
#include "engine/scripting/AdvanceClockStep.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvanceClockStep, ReadsSpansAndRefusesAnythingElse) {
    // One day is 86400 seconds, so "3d" gives 259200; signs and fractions are allowed.
    const std::pair<const char*, double> good[] = {
        {"90s", 90}, {"15m", 900}, {"26h", 93600}, {"3d", 259200}, {"-3d", -259200}, {"1.5h", 5400}};
    for (const auto& [text, seconds] : good) {
        std::string problem;
        EXPECT_EQ(engine::AdvanceClockStep::ParseSpan(text, problem), seconds) << text;
        EXPECT_TRUE(problem.empty());
    }
    // Includes text a number parser might accept, such as "nan", and values out of range.
    for (const char* text : {"", "h", "26", "26x", "h26", "2 h", "--3d", "99999d", "nanh", "1e400s"}) {
        std::string problem;
        EXPECT_FALSE(engine::AdvanceClockStep::ParseSpan(text, problem)) << text;
        EXPECT_NE(problem.find("advance_clock"), std::string::npos) << text;
    }
}

}  // namespace

/*
 * Checks that log captures nest: a line reaches each capture alive when it is written, so the
 * outer one holds all three lines and the inner one only its own.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, NestedCapturesSeeLinesWrittenWhileAlive) {
    LogCapture outer;
    Log::Info("before");
    {
        LogCapture inner;
        Log::Warningf("value {}", 3);
        EXPECT_EQ(inner.Entries().size(), 1u);
        EXPECT_EQ(inner.Count(LogLevel::Warning), 1);
    }
    Log::Error("after");
    EXPECT_EQ(outer.Entries().size(), 3u);
    EXPECT_TRUE(outer.Contains("value 3"));
    EXPECT_EQ(outer.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine

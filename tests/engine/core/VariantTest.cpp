/*
 * Checks conversions out of a Variant, above all that a float becomes an int by dropping its
 * fraction and yields nothing when the result cannot fit.
 */
#include "engine/core/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

TEST(VariantAs, FloatsBecomeIntegersOnlyWhenTheyFit) {
    struct Case {
        float value;
        std::optional<int> expected;
    };
    // Floats near 2^31 lie up to 256 apart, so -2147483904 is the first float below the smallest
    // int.
    const Case cases[] = {
        {2.75f, 2},
        {-2.75f, -2},
        {-2147483648.0f, std::numeric_limits<int>::min()},
        {2147483648.0f, std::nullopt},  // one past the largest int
        {-2147483904.0f, std::nullopt},
        {1e30f, std::nullopt},
        {std::numeric_limits<float>::infinity(), std::nullopt},
        {std::nanf(""), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::VariantAs<int>(engine::Variant(c.value)), c.expected) << c.value;
}

TEST(VariantAs, OtherKindsConvertAsBefore) {
    EXPECT_EQ(engine::VariantAs<float>(engine::Variant(3)), 3.0f);
    // The same 1e30 that has no int value still counts as true.
    EXPECT_EQ(engine::VariantAs<bool>(engine::Variant(1e30f)), true);
    EXPECT_EQ(engine::VariantAs<int>(engine::Variant(std::string("3"))), std::nullopt);
}

}  // namespace

/*
 * Checks that bytes survive encoding and decoding, with lengths covering each remainder modulo
 * three.
 */
#include "engine/data/Base64.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Base64Test, RoundTripsAndRejectsMalformedText) {
    for (std::vector<std::uint8_t> bytes :
         {std::vector<std::uint8_t>{}, {0}, {0, 255}, {1, 2, 3}, {250, 251, 252, 253}}) {
        EXPECT_EQ(engine::Base64::Decode(engine::Base64::Encode(bytes)), bytes);
    }
    EXPECT_EQ(engine::Base64::Encode(std::vector<std::uint8_t>{'M', 'a'}), "TWE=");
    // These have missing padding, misplaced padding, too much padding, text after padding, or a
    // space.
    for (const char* text : {"TWE", "TW=E", "T===", "TWE=TWE=", "TW E"})
        EXPECT_FALSE(engine::Base64::Decode(text)) << text;
}

}  // namespace

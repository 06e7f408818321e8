#include "engine/math/MatrixProduct.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

bool SameBits(const glm::mat4& a, const glm::mat4& b) {
    return std::memcmp(&a, &b, sizeof(glm::mat4)) == 0;
}

glm::mat4 Filled(std::minstd_rand& random) {
    // Signed zeros and exact ones among ordinary values: where sums cancel, the sign of a zero
    // shows any difference in the order of the additions.
    const float specials[] = {0.0f, -0.0f, 1.0f, -1.0f, 1e-30f, -3.5e20f};
    std::uniform_real_distribution<float> value(-10, 10);
    std::uniform_int_distribution<int> pick(0, 9);
    glm::mat4 m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            const int k = pick(random);
            m[c][r] = k < 6 ? specials[k] : value(random);
        }
    return m;
}

TEST(MatrixProductTest, GivesGlmsProductBitForBit) {
    std::minstd_rand random(11);
    for (int i = 0; i < 2000; ++i) {
        const glm::mat4 a = Filled(random);
        const glm::mat4 b = Filled(random);
        ASSERT_TRUE(SameBits(engine::MatrixProduct(a, b), a * b)) << "case " << i;
    }
}

}  // namespace

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneHarness;

constexpr const char* kBoxScene = R"({"objects": [{"name": "Box"}]})";

TEST(Tweens, MoveReachesItsTargetOnTimeAndCallsBack) {
    SceneHarness harness(kBoxScene);
    engine::Transform& box = harness.Object("Box").transform();
    int completed = 0;
    harness.scene().tweens().Move(box, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] {
        ++completed;
    });
    harness.RunSeconds(0.5f);
    EXPECT_NEAR(box.position().x, 0, 1e-4);
    harness.RunSeconds(0.5f);
    EXPECT_NEAR(box.position().x, 5, 1e-3);
    harness.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(box.position().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(harness.scene().tweens().Count(), 0u);
}

TEST(Tweens, PingPongLoopsAndTimeScaleZeroHoldsThem) {
    SceneHarness harness(kBoxScene);
    engine::Transform& box = harness.Object("Box").transform();
    harness.scene().tweens().Scale(box, {3, 3, 3}, 1).SetLoops(-1, engine::LoopType::PingPong);
    harness.RunSeconds(1.5f);
    EXPECT_NEAR(box.localScale().x, 2, 1e-3);  // on its way back
    harness.runtime().time().SetTimeScale(0);
    harness.RunSeconds(1);
    EXPECT_NEAR(box.localScale().x, 2, 1e-3);
}

TEST(Tweens, EndSilentlyWhenTheirObjectIsDestroyed) {
    SceneHarness harness(kBoxScene);
    bool completed = false;
    harness.scene().tweens().Move(harness.Object("Box").transform(), {1, 0, 0}, 1).OnComplete([&] {
        completed = true;
    });
    harness.scene().Destroy(harness.Object("Box"));
    harness.RunSeconds(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(harness.scene().tweens().Count(), 0u);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    engine::Random a(42);
    engine::Random b(42);
    for (int i = 0; i < 100; ++i) {
        int value = a.Range(3, 9);
        EXPECT_EQ(value, b.Range(3, 9));
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 9);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(PerlinNoise, IsSmoothAndStaysInRange) {
    float previous = engine::PerlinNoise(0.3f, 0.7f);
    for (int i = 1; i < 200; ++i) {
        float value = engine::PerlinNoise(0.3f + i * 0.01f, 0.7f);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1);
        EXPECT_LT(std::abs(value - previous), 0.05f);
        previous = value;
    }
    EXPECT_NE(engine::PerlinNoise(1.5f, 2.5f), engine::PerlinNoise(7.25f, 3.75f));
}

}  // namespace

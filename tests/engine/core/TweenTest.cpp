/*
 * Covers things that change or vary over time: tweens driven by a running scene, the easing curves
 * they can follow, the seeded random generator and Perlin noise. The tween tests start a tween on
 * one box, let the harness run for fixed spans of time and compare the box with the value expected
 * at that moment. The remaining tests call plain engine functions and need no scene.
 */
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
#include "engine/tween/Ease.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::SceneHarness;

constexpr const char* kBoxScene = R"({"objects": [{"name": "Box"}]})";

TEST(Tweens, MoveReachesItsTargetOnTimeAndCallsBack) {
    SceneHarness harness(kBoxScene);
    engine::Transform& box = harness.Object("Box").transform();
    int completed = 0;
    // The delay comes before the one-second move, so the box rests until 0.5 s, is halfway at 1.0
    // s and arrives at 1.5 s. The three runs below stop at exactly those moments.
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
    // A finished tween has to leave the list, not just stop moving its target.
    EXPECT_EQ(harness.scene().tweens().Count(), 0u);
}

TEST(Tweens, PingPongLoopsAndTimeScaleZeroHoldsThem) {
    SceneHarness harness(kBoxScene);
    engine::Transform& box = harness.Object("Box").transform();
    // One leg takes a second and goes from scale 1 to 3. After 1.5 s the tween is half a leg into
    // its return, which gives 2.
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
    // Destroyed before any time has run, while the tween still refers to the box's transform.
    harness.scene().Destroy(harness.Object("Box"));
    // Twice the tween's length, so a tween that had survived its object would have completed and
    // set the flag.
    harness.RunSeconds(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(harness.scene().tweens().Count(), 0u);
}

// Each curve at its start, middle and end, and at a point where it overshoots or swings.
TEST(Easing, CurvesHitTheirKeyValues) {
    struct Case {
        engine::Ease ease;
        float t;
        float value;
    };
    using engine::Ease;
    // The expected values follow from the curve formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125,
    // OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and InCirc at 0.5 is 1 - sqrt(0.75) = 0.133975. Shake
    // is the one curve here that ends at 0 and not at 1.
    const Case cases[] = {
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0, 0},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuart, 1, 1},
        {Ease::OutQuart, 0, 0},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutQuart, 1, 1},
        {Ease::InOutQuart, 0, 0},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.5f, 0.5f},
        {Ease::InOutQuart, 1, 1},
        {Ease::InQuint, 0, 0},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InQuint, 1, 1},
        {Ease::OutQuint, 0, 0},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::OutQuint, 1, 1},
        {Ease::InOutQuint, 0, 0},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InOutQuint, 1, 1},
        {Ease::InCirc, 0, 0},
        {Ease::InCirc, 0.5f, 0.133975f},
        {Ease::InCirc, 1, 1},
        {Ease::OutCirc, 0, 0},
        {Ease::OutCirc, 0.5f, 0.866025f},
        {Ease::OutCirc, 1, 1},
        {Ease::InOutCirc, 0, 0},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InOutCirc, 1, 1},
        {Ease::InOutElastic, 0, 0},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.6f, 1.117462f},
        {Ease::InOutElastic, 1, 1},
        {Ease::Spring, 0, 0},
        {Ease::Spring, 0.5f, 1.051016f},
        {Ease::Spring, 0.6f, 1.082105f},
        {Ease::Spring, 1, 1},
        {Ease::Shake, 0, 0},
        {Ease::Shake, 0.25f, 0.75f},
        {Ease::Shake, 0.5f, 0},
        {Ease::Shake, 1, 0},
    };
    for (const Case& c : cases) {
        // The name is looked up by the enumerator's number, so the names array has to keep the
        // order of the enum.
        SCOPED_TRACE(std::string(engine::EnumNames<Ease>::names[static_cast<size_t>(c.ease)]) +
                     " at " + std::to_string(c.t));
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.value, 1e-4f);
    }
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    engine::Random a(42);
    engine::Random b(42);
    for (int i = 0; i < 100; ++i) {
        int value = a.Range(3, 9);
        // Both generators draw once per pass, which keeps them in step. An extra draw on one side
        // would shift its sequence.
        EXPECT_EQ(value, b.Range(3, 9));
        EXPECT_GE(value, 3);
        // The upper bound is exclusive: Range(3, 9) yields 3 to 8.
        EXPECT_LT(value, 9);
    }
    // Equal bounds leave nothing to choose from, and the bound itself comes back.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(PerlinNoise, IsSmoothAndStaysInRange) {
    float previous = engine::PerlinNoise(0.3f, 0.7f);
    for (int i = 1; i < 200; ++i) {
        // Walks x from 0.31 to 2.29 in steps of 0.01, crossing whole-number cell borders at 1 and
        // 2, where a faulty blend would show as a jump.
        float value = engine::PerlinNoise(0.3f + i * 0.01f, 0.7f);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1);
        EXPECT_LT(std::abs(value - previous), 0.05f);
        previous = value;
    }
    // A constant function would pass the whole loop above; this comparison rules that out.
    EXPECT_NE(engine::PerlinNoise(1.5f, 2.5f), engine::PerlinNoise(7.25f, 3.75f));
}

}  // namespace

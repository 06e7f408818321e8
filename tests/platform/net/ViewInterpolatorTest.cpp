/*
 * Feeds timed positions and rotations to an interpolator and samples it at chosen times, covering
 * blending, limits and long jumps.
 */
#include "platform/net/ViewInterpolator.h"

#include <gtest/gtest.h>

namespace platform::net {
namespace {

TEST(ViewInterpolatorTest, ShowsABlendOfTheStatesAroundTheDelayedTime) {
    ViewInterpolator view;
    view.delay = 0.1;
    EXPECT_FALSE(view.Sample(10.0));
    view.Push(10.0, {glm::vec3(0.0f), glm::quat(1, 0, 0, 0)});
    view.Push(10.1, {glm::vec3(1.0f, 0.0f, 0.0f),
                     glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))});
    // Pushed after 10.1 but stamped 10.05, it must be ignored, or the sample below would show 50.
    view.Push(10.05, {glm::vec3(50.0f), glm::quat(1, 0, 0, 0)});  // late and out of order
    // 10.15 minus the delay is 10.05, halfway between the two kept states.
    const auto middle = view.Sample(10.15);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->position.x, 0.5f, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(middle->rotation)), 45.0f, 1e-2f);
    EXPECT_NEAR(view.Sample(9.0)->position.x, 0.0f, 1e-6f);
    EXPECT_NEAR(view.Sample(11.0)->position.x, 1.0f, 1e-6f);
}

TEST(ViewInterpolatorTest, JumpsInsteadOfSlidingOverLongDistances) {
    ViewInterpolator view;
    view.delay = 0.0;
    view.Push(1.0, {glm::vec3(0.0f), glm::quat(1, 0, 0, 0)});
    view.Push(2.0, {glm::vec3(10.0f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0)});
    // A blend would give 5; the distance is too long, so the newer position shows.
    EXPECT_FLOAT_EQ(view.Sample(1.5)->position.x, 10.0f);
}

}  // namespace
}  // namespace platform::net

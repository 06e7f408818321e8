/*
 * Tests three parts of the swinging game without loading a scene: the rope's motion, the choice of
 * a picture from a sheet, and the saving of scores. The first two are plain calculations on given
 * numbers. The scores go through the settings store, so that test uses the process fixture, and
 * its rows build on one another.
 */
#include "game/core/SettingsStore.h"
#include "game/minigames/swing/AnimatedAtlas.h"
#include "game/minigames/swing/RopePendulum.h"
#include "game/minigames/swing/SwingScores.h"
#include "tests/game/core/PlaceFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kGravity = 9.81f;

// Swings a pendulum until it lets go and returns where it was then.
glm::vec2 SwingUntilRelease(game::RopePendulum& pendulum, float share) {
    // The cap of 5000 steps of 0.002 is 10 seconds of swinging, so a rope that never lets go ends
    // the loop and leaves its position to the caller's checks.
    for (int step = 0; step < 5000 && !pendulum.ReachedRelease(share); ++step)
        pendulum.Step(0.002f, kGravity);
    return pendulum.Position();
}

TEST(RopePendulum, FromRestItRisesToItsStartingHeightOnTheFarSide) {
    const glm::vec2 hook(-1, 5.5f);
    for (float startX : {-2.0f, -4.0f, -6.5f}) {
        game::RopePendulum pendulum;
        pendulum.Grab(hook, {startX, 1}, 0);
        const glm::vec2 far = SwingUntilRelease(pendulum, 1);
        EXPECT_NEAR(far.y, 1, 0.05f) << startX;
        // The far point mirrors the start about the hook: from x = -4 with the hook at -1, the cat
        // should get to about x = 2.
        EXPECT_NEAR(far.x - hook.x, hook.x - startX, 0.1f) << startX;
        EXPECT_NEAR(glm::length(far - hook), glm::length(glm::vec2(startX, 1) - hook), 1e-3f);
    }
}

TEST(RopePendulum, TheJumpCarriesTheCatPastTheMirrorPointWithSpeedToFly) {
    game::RopePendulum pendulum;
    pendulum.Grab({-1, 5.5f}, {-2, 1}, 3);
    const glm::vec2 released = SwingUntilRelease(pendulum, 1);
    // The start at -2 mirrors to 0 about the hook at -1, and the 0.1 allows for a slight
    // shortfall.
    EXPECT_GT(released.x, -0.1f);
    EXPECT_GT(pendulum.Velocity().x, 2);
    EXPECT_GT(pendulum.Velocity().y, 0);
}

TEST(AnimatedAtlas, FramesWalkTheSheetRowByRowFromTheTop) {
    struct Case {
        float time;
        glm::vec4 frame;
    };
    // With 4 columns and 2 rows a frame covers 0.25 by 0.5. Frame 5 is column 1 of the lower row,
    // so its offset is 0.25, 0. Frame 9 wraps past the 8 frames to frame 1.
    const Case cases[] = {
        {0.0f, {0.25f, 0.5f, 0.0f, 0.5f}},
        {1.0f / 16, {0.25f, 0.5f, 0.25f, 0.5f}},
        {5.0f / 16, {0.25f, 0.5f, 0.25f, 0.0f}},
        {9.0f / 16, {0.25f, 0.5f, 0.25f, 0.5f}},
    };
    for (const Case& c : cases) {
        // The small extra time keeps the check off the exact edge between two frames.
        const glm::vec4 frame = game::AnimatedAtlas::FrameAt(c.time + 1e-4f, 4, 2, 16);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(frame[i], c.frame[i]) << c.time << " " << i;
    }
}

class SwingScoresTest : public place_testing::FreshProcess {};

TEST_F(SwingScoresTest, TheBestIsOnlyRaisedAndGemsAddUp) {
    struct Round {
        int score, gems, best, total;
    };
    // Best and total are running values, so the order of the rows matters: 2 and a repeated 4
    // leave the best at 4, 9 raises it, and the gems add up as 1, 1, 3, 3, 4.
    const Round rounds[] = {{4, 1, 4, 1}, {2, 0, 4, 1}, {4, 2, 4, 3}, {9, 0, 9, 3}, {0, 1, 9, 4}};
    for (const Round& round : rounds) {
        game::SwingScores::SaveRound(round.score, round.gems);
        // The last score is overwritten by lower results too, unlike the best.
        EXPECT_EQ(game::SettingsStore::GetInt("lastScore"), round.score);
        EXPECT_EQ(game::SwingScores::Best(), round.best) << round.score;
        EXPECT_EQ(game::SwingScores::Gems(), round.total) << round.score;
    }
}

}  // namespace

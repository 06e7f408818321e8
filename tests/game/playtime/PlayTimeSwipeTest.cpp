/*
 * Throws balls with scripted swipes and compares direction, distance and coins. Each throw in the
 * first test gets its own room, so no earlier ball can disturb it. The second test lets a swipe
 * outlast one ball and run into the next, which must stay unthrown.
 */
#include "game/playtime/SwipeScript.h"
#include "tests/game/playtime/PlayTimeRoom.h"

#include <gtest/gtest.h>

namespace {

using playtime_testing::PlayTimeRoom;

class PlayTimeSwipeTest : public place_testing::FreshProcess {};

TEST_F(PlayTimeSwipeTest, ASwipeThrowsAlongItsWayAndFartherTheFasterItIs) {
    struct Case {
        const char* name;
        glm::vec2 to;
        float seconds;
        bool thrown;
    };
    struct Flight {
        glm::vec3 gain{0};
        int coins = 0;
        bool thrown = false;
    };
    const glm::vec2 from(0.5f, 0.15f);
    // Coins is a stored balance, so the result holds the gain over the value before the swipe.
    // Position is read half a second after the swipe, while the thrown ball still exists.
    const auto throwOnce = [&](const Case& c) {
        PlayTimeRoom room;
        room.game().StartBallLevel();
        room.Step();
        game::SwipeScript& ball = *room.scene().FindObjectsOfType<game::SwipeScript>().front();
        const glm::vec3 start = ball.transform().position();
        const int before = PlayTimeRoom::Coins();
        room.Swipe(from, c.to, c.seconds);
        room.RunSeconds(0.5f);
        return Flight{ball.transform().position() - start, PlayTimeRoom::Coins() - before, ball.thrown()};
    };
    // 0.003 of a 1280 pixel wide screen is about 4 pixels. Slow and fast below share one path and
    // differ only in time, 0.6 against 0.1 seconds, so speed alone explains their distances.
    const Case tooShort{"too short", from + glm::vec2(0.003f, 0), 0.2f, false};
    const Case slow{"slow", {0.5f, 0.4f}, 0.6f, true};
    const Case fast{"fast", {0.5f, 0.4f}, 0.1f, true};
    const Case sideways{"sideways", {0.9f, 0.2f}, 0.2f, true};
    std::map<std::string, Flight> flights;
    for (const Case& c : {tooShort, slow, fast, sideways}) {
        SCOPED_TRACE(c.name);
        const Flight flight = throwOnce(c);
        EXPECT_EQ(flight.thrown, c.thrown);
        EXPECT_EQ(flight.coins, c.thrown ? 50 : 0);
        flights[c.name] = flight;
    }
    // Indexing the map with a name that no case used would add an empty Flight with zero gain, so
    // these names must match the cases.
    EXPECT_LT(glm::length(flights["too short"].gain), 1e-3f) << "a tap is not a throw";
    EXPECT_GT(flights["slow"].gain.z, 0.3f);
    EXPECT_GT(flights["fast"].gain.z, flights["slow"].gain.z * 2) << "a quicker swipe throws farther";
    EXPECT_NEAR(flights["fast"].gain.x, 0, 0.05f);
    EXPECT_GT(flights["sideways"].gain.x, 0.5f) << "a swipe to the right throws to the right";
}

TEST_F(PlayTimeSwipeTest, ASwipeThatBeganBeforeTheItemCameThrowsNothing) {
    PlayTimeRoom room;
    room.game().StartBallLevel();
    room.Step();
    game::SwipeScript& first = *room.scene().FindObjectsOfType<game::SwipeScript>().front();
    room.Swipe({0.5f, 0.15f}, {0.5f, 0.45f}, 0.2f);
    ASSERT_TRUE(first.thrown());
    // A finger that goes down while the first ball is still flying lifts after the next ball
    // came: that ball saw no start of the swipe.
    game::SwipeScriptStep longSwipe({0.5f, 0.15f}, {0.5f, 0.45f}, 4.5f);
    // Read after the first throw was paid, so an unchanged balance means the long swipe earned
    // nothing. The first ball is put away during the 4.5 seconds, so its reference must not be
    // used after this.
    const int before = PlayTimeRoom::Coins();
    while (longSwipe.Tick(room.runtime(), PlayTimeRoom::kFrame) == engine::StepStatus::Running)
        room.runtime().Tick(PlayTimeRoom::kFrame);
    room.Step();
    const auto items = room.scene().FindObjectsOfType<game::SwipeScript>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items.front()->thrown());
    EXPECT_EQ(PlayTimeRoom::Coins(), before);
}

}  // namespace

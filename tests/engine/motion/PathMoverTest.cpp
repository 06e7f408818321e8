/*
 * Tests the two components that move an object along a path: one plays a spline over a set
 * duration, the other travels between waypoint objects at a set speed. The tests run a scene for a
 * chosen game time and compare the object's position with where it should be by then. Endings are
 * observed through a subscription on the spline and through messages to a logging component beside
 * the waypoint mover. Running times add up within a test, so each check depends on the runs before
 * it.
 */
#include "engine/data/ComponentRegistry.h"
#include "engine/motion/SplineAnimator.h"
#include "engine/motion/WaypointMover.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::SceneHarness;

/// Records the waypoints reached, with the game time.
class ReachLog : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ReachLog";
    std::vector<std::pair<int, float>> reached;
    bool done = false;
    // Keeps the game time of the arrival, so that a test can check when a waypoint was reached as
    // well as in which order.
    void Reached(int index) { reached.emplace_back(index, time().time()); }
    void Finished() { done = true; }
    static void Describe(engine::TypeBuilder& b) {
        b.Operation("OnWaypointReached", &ReachLog::Reached)
            .Operation("OnPathFinished", &ReachLog::Finished);
    }
};

// Leaves the game out and registers ReachLog so that the scenes can name it as a component.
SceneHarness::Options WithReachLog() {
    SceneHarness::Options options;
    options.installGame = false;
    options.registerTypes = [](engine::ComponentRegistry& r) { r.Register<ReachLog>(); };
    return options;
}

// Compares by straight distance, so the tolerance covers all three axes together, and prints the
// actual point on failure.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << actual.x << "," << actual.y << "," << actual.z;
}

TEST(SplineAnimatorTest, ReachesTheEndAfterItsDurationThroughEveryPoint) {
    SceneHarness h(R"({"objects": [{"name": "Tank", "components": [{"type": "SplineAnimator",
        "points": [[0, 0, 0], [10, 0, 0], [10, 0, 10]], "duration": 2}]}]})",
                   WithReachLog());
    auto& spline = h.Get<engine::SplineAnimator>("Tank");
    auto& tank = h.Object("Tank").transform();
    h.RunSeconds(1);
    ExpectNear(tank.position(), {10, 0, 0}, 1e-3f);  // the middle point at half time
    // The total is now 1.98 of 2 seconds: close to the end, but the path must not finish early.
    h.RunSeconds(0.98f);
    EXPECT_TRUE(spline.isPlaying());
    EXPECT_GT(glm::distance(tank.position(), glm::vec3(10, 0, 10)), 0.01f);
    h.RunSeconds(0.02f);
    EXPECT_FALSE(spline.isPlaying());
    ExpectNear(tank.position(), {10, 0, 10}, 1e-4f);
    // The last leg runs along +Z, and the tank keeps facing that way after it stops.
    ExpectNear(tank.forward(), {0, 0, 1}, 0.05f);
    // A finished path must leave the object at its end point.
    h.RunSeconds(1);
    ExpectNear(tank.position(), {10, 0, 10}, 1e-4f);
}

// Only a path played once completes; a listener that unsubscribes is told no more.
TEST(SplineAnimatorTest, AnnouncesTheEndOfAPathPlayedOnce) {
    SceneHarness h(R"({"objects": [
        {"name": "Walker", "components": [{"type": "SplineAnimator",
            "points": [[0, 0, 0], [2, 0, 0]], "duration": 1}]},
        {"name": "Looper", "components": [{"type": "SplineAnimator",
            "points": [[0, 0, 0], [2, 0, 0]], "duration": 1, "mode": "Loop"}]}]})",
                   WithReachLog());
    int walks = 0, loops = 0;
    auto& walker = h.Get<engine::SplineAnimator>("Walker");
    const int subscription = walker.SubscribeCompleted([&walks] { ++walks; });
    h.Get<engine::SplineAnimator>("Looper").SubscribeCompleted([&loops] { ++loops; });
    h.RunSeconds(0.98f);
    EXPECT_EQ(walks, 0);
    // By 2.48 seconds the walker has finished once and must not report again, while the looper has
    // passed its end twice without completing.
    h.RunSeconds(1.5f);
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(loops, 0);
    walker.UnsubscribeCompleted(subscription);
    // The second run lasts long enough to finish, so an unchanged count shows that the listener is
    // gone.
    walker.Restart();
    h.RunSeconds(1.5f);
    EXPECT_EQ(walks, 1);
}

TEST(SplineAnimatorTest, PingPongTurnsBackAndStopHolds) {
    SceneHarness h(R"({"objects": [{"name": "Skater", "components": [{"type": "SplineAnimator",
        "points": [[0, 0, 0], [4, 0, 0]], "duration": 1, "mode": "PingPong"}]}]})",
                   WithReachLog());
    auto& skater = h.Object("Skater").transform();
    // One second takes the skater out to x = 4, and the next half second brings it halfway back to
    // x = 2, facing -X.
    h.RunSeconds(1.5f);
    ExpectNear(skater.position(), {2, 0, 0}, 1e-3f);
    ExpectNear(skater.forward(), {-1, 0, 0}, 1e-3f);
    h.RunSeconds(0.5f);
    ExpectNear(skater.position(), {0, 0, 0}, 1e-3f);
    // Sent at the turning point, at 2 seconds; without it the skater would be at x = 2 again half
    // a second later.
    h.Object("Skater").SendMessage("Stop");
    h.RunSeconds(0.5f);
    ExpectNear(skater.position(), {0, 0, 0}, 1e-3f);
}

TEST(WaypointMoverTest, ReachesEachWaypointAtDistanceOverSpeed) {
    SceneHarness h(R"({"objects": [
        {"name": "A", "position": [4, 0, 0]}, {"name": "B", "position": [4, 0, 6]},
        {"name": "Bus", "components": [{"type": "ReachLog"}, {"type": "WaypointMover",
            "waypoints": ["A", "B"], "speed": 2}]}
    ]})",
                   WithReachLog());
    // The legs are 4 and 6 long, so at speed 2 they take 2 and 3 seconds. Arrivals are due at 2
    // and 5, and the sixth second leaves room for the finish.
    h.RunSeconds(6);
    const auto& log = h.Get<ReachLog>("Bus");
    ASSERT_EQ(log.reached.size(), 2u);
    EXPECT_EQ(log.reached[0].first, 0);
    EXPECT_NEAR(log.reached[0].second, 2, 1e-4f);
    EXPECT_EQ(log.reached[1].first, 1);
    EXPECT_NEAR(log.reached[1].second, 5, 1e-4f);
    EXPECT_TRUE(log.done);
    EXPECT_TRUE(h.Get<engine::WaypointMover>("Bus").finished());
    ExpectNear(h.Object("Bus").transform().position(), {4, 0, 6}, 1e-5f);
}

TEST(WaypointMoverTest, LoopingGoesRoundAgain) {
    SceneHarness h(R"({"objects": [
        {"name": "A", "position": [1, 0, 0]}, {"name": "B"},
        {"name": "Fly", "components": [{"type": "ReachLog"}, {"type": "WaypointMover",
            "waypoints": ["A", "B"], "speed": 1, "loop": true}]}
    ]})",
                   WithReachLog());
    // B has no position and so sits at the origin, where the fly starts. Each leg takes a second,
    // giving arrivals at 1, 2, 3 and 4 seconds, and the last half second leads halfway back to A.
    h.RunSeconds(4.5f);
    EXPECT_EQ(h.Get<ReachLog>("Fly").reached.size(), 4u);
    EXPECT_FALSE(h.Get<ReachLog>("Fly").done);
    ExpectNear(h.Object("Fly").transform().position(), {0.5f, 0, 0}, 1e-3f);
}

}  // namespace

/*
 * Drives a navigating agent over a small floor with a wall and a block, and checks the path it
 * gets, the way it walks and where it ends. Each test loads a scene from JSON into a SceneHarness,
 * asks for a destination or queries NavMesh directly, then steps frames and compares positions.
 * Most expected numbers follow from the layout in Room(), so changing a size or position there
 * means working them out again. The later tests cover when the mesh is built and what agents do
 * without one.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;
using testing_support::SceneHarness;

// A 20 x 20 walkable floor with its top at y = 0, a wall across the middle and a closed block.
std::string Room(const std::string& extra = "") {
    // The wall covers x -0.5 to 0.5 and z -6 to 6, the block 4 to 8 on both axes. The floor
    // reaches 10 each way, which leaves a passage at both ends of the wall. The extra text lands
    // inside the objects array, so it has to begin with a comma.
    return R"({"settings": {"navigation": {"cellSize": 0.2, "agentRadius": 0.4}}, "objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [20, 1, 20], "Walkable": true}]},
        {"name": "Wall", "position": [0, 1, 0], "components": [
            {"type": "BoxCollider", "Size": [1, 2, 12]}]},
        {"name": "Block", "position": [6, 1, 6], "components": [
            {"type": "BoxCollider", "Size": [4, 2, 4]}]},
        {"name": "Agent", "position": [-5, 0, 0], "components": [
            {"type": "NavMeshAgent", "Speed": 3.5, "StoppingDistance": 0.5}]})" +
           extra + "]}";
}

TEST(NavigationAgent, WalksAroundAnObstacleAndStopsWithinItsStoppingDistance) {
    SceneHarness h(Room());
    auto& agent = h.Get<NavMeshAgent>("Agent");
    glm::vec3 goal(5, 0, 0);
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_GT(agent.remainingDistance(), 14);  // the way round, not the 10 m straight line
    for (int frame = 0; frame < 400; ++frame) {
        h.Step();
        glm::vec3 p = agent.transform().position();
        // The bounds are half the wall's 1 x 12 footprint. The check runs every frame because a
        // look at the end position alone would miss an agent that cut through.
        ASSERT_FALSE(std::abs(p.x) < 0.5f && std::abs(p.z) < 6)
            << "inside the wall at frame " << frame;
    }
    glm::vec3 end = agent.transform().position();
    EXPECT_LE(glm::distance(end, goal), 0.5f + 0.05f);
    // The lower bound matters as much as the upper one: an agent that ignored StoppingDistance and
    // walked right up to the goal would pass the line above.
    EXPECT_GE(glm::distance(end, goal), 0.5f - 0.05f);
    EXPECT_EQ(agent.velocity(), glm::vec3(0));
    // Arriving does not drop the path; the half metre left over is still reported as remaining.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 0.5f, 0.05f);
    // It faces where it walked last: towards the goal.
    glm::vec3 facing = agent.transform().forward();
    // A dot product of 0.9 allows about 26 degrees between the two directions on the ground plane.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)),
                       glm::normalize(glm::vec2(goal.x - end.x, goal.z - end.z))),
              0.9f);
}

TEST(NavigationAgent, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    SceneHarness h(Room());
    auto& agent = h.Get<NavMeshAgent>("Agent");
    // With no stopping distance the agent walks to the very end of its path, so the place measured
    // below is the path's end.
    agent.StoppingDistance = 0;
    agent.transform().SetPosition({-5, 0, 8});
    ASSERT_TRUE(agent.SetDestination({6, 0, 6}));  // the middle of the block
    // A partial path is accepted by SetDestination but does not count as having a path.
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    h.RunSeconds(6);
    glm::vec3 end = agent.transform().position();
    // The larger of the two axis distances is 2 on the block's faces; the agent radius of 0.4
    // brings the expected value to about 2.4.
    float outside = std::max(std::abs(end.x - 6), std::abs(end.z - 6));
    EXPECT_GT(outside, 2.3f);  // at the block's edge, kept off it by the agent radius
    EXPECT_LT(outside, 3.0f);
    EXPECT_FALSE(agent.hasPath());
    // What remains is measured to the end of the partial path, not to the requested point over 2 m
    // away.
    EXPECT_NEAR(agent.remainingDistance(), 0, 0.01f);
}

TEST(NavigationAgent, TimeScaleZeroFreezesAgentsAndStoppedAgentsWait) {
    SceneHarness h(Room());
    auto& agent = h.Get<NavMeshAgent>("Agent");
    ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
    h.Step(10);
    glm::vec3 before = agent.transform().position();
    h.runtime().time().SetTimeScale(0);
    h.Step(30);
    EXPECT_EQ(agent.transform().position(), before);
    h.runtime().time().SetTimeScale(1);
    // Stopping keeps the destination: the agent walks on after SetStopped(false) without a new
    // SetDestination.
    agent.SetStopped(true);
    h.Step(30);
    EXPECT_EQ(agent.transform().position(), before);
    agent.SetStopped(false);
    h.Step(10);
    EXPECT_GT(agent.transform().position().z, before.z);
}

TEST(NavigationMesh, SamplesTheNearestPointAndWarpsOntoIt) {
    SceneHarness h(Room());
    auto near = engine::NavMesh::SamplePosition(h.scene(), {-3, 1.5f, 3}, 2);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->x, -3, 0.01f);
    EXPECT_NEAR(near->y, 0, 0.15f);
    // The floor lies 8 below this point, beyond the search distance of 2; the first sample was
    // only 1.5 above it.
    EXPECT_FALSE(engine::NavMesh::SamplePosition(h.scene(), {-3, 8, 3}, 2));
    auto& agent = h.Get<NavMeshAgent>("Agent");
    EXPECT_TRUE(agent.Warp({-7, 1, -7}));
    EXPECT_NEAR(agent.transform().position().y, 0, 0.15f);
    EXPECT_FALSE(agent.Warp({-7, 50, -7}));
}

TEST(NavigationMesh, NoWalkableGeometryIsReportedAndAgentsStayPut) {
    // The capture has to exist before the harness, since the message is expected as soon as the
    // scene has loaded.
    engine::LogCapture log;
    SceneHarness h(R"({"objects": [
        {"name": "Floor", "components": [{"type": "BoxCollider", "Size": [10, 1, 10]}]},
        {"name": "Agent", "position": [1, 0.5, 1], "components": [{"type": "NavMeshAgent"}]}]})");
    EXPECT_TRUE(log.Contains("scene 'Test' has no walkable colliders"));
    auto& agent = h.Get<NavMeshAgent>("Agent");
    EXPECT_FALSE(agent.SetDestination({3, 0.5f, 3}));
    h.Step(10);
    EXPECT_EQ(agent.transform().position(), glm::vec3(1, 0.5f, 1));
}

// With installGame off the agent component still loads, but a destination is refused and its
// position stays exactly as loaded.
TEST(NavigationMesh, WithoutANavigationWorldAgentsLoadAndStayPut) {
    SceneHarness::Options options;
    options.installGame = false;
    SceneHarness h(Room(), options);
    auto& agent = h.Get<NavMeshAgent>("Agent");
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
    EXPECT_FALSE(agent.hasPath());
    h.Step(10);
    EXPECT_EQ(agent.transform().position(), glm::vec3(-5, 0, 0));
}

TEST(NavigationMesh, TheMeshIsTheGroundAsItStoodWhenTheSceneStarted) {
    SceneHarness h(Room());
    // Moved and removed after the start, before anything asked for a path.
    h.Object("Wall").transform().SetPosition({30, 1, 0});
    h.scene().Destroy(h.Object("Block"));
    h.Step();
    auto& agent = h.Get<NavMeshAgent>("Agent");
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    // Had the moved wall counted, the way would be the straight 10 m.
    EXPECT_GT(agent.remainingDistance(), 14);  // still round the wall where it stood
    EXPECT_EQ(engine::NavMesh::CalculatePath(h.scene(), {-5, 0, 8}, {6, 0, 6}).status,
              NavMeshPathStatus::PathPartial);  // the block still stands in the mesh
}

TEST(NavigationMesh, IsBuiltAheadForNavigatingScenesAndOnTheFirstQueryForOthers) {
    // A scene with agents starts its build at once; one left before any query waits for it.
    { SceneHarness left(Room()); }
    // Without agents or navigation settings the mesh is made when first asked for.
    SceneHarness h(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [20, 1, 20], "Walkable": true}]},
        {"name": "Wall", "position": [0, 1, 0], "components": [
            {"type": "BoxCollider", "Size": [1, 2, 12]}]}]})");
    h.Step();
    engine::NavMeshPath path = engine::NavMesh::CalculatePath(h.scene(), {-5, 0, 0}, {5, 0, 0});
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // A straight path would hold just its start and end, so a third corner proves the detour.
    EXPECT_GT(path.corners.size(), 2u);  // round the wall, not through it
}

}  // namespace

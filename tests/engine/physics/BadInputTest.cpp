/*
 * Feeds colliders and bodies values they cannot use and checks that the log names the object while
 * the simulation keeps running. The parameterised test places one odd component list per case into
 * the same scene, and the separate tests look at what is left in the world afterwards. The last
 * test covers mesh colliders and the loading of mesh data, both good and bad.
 */
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshGeometry.h"
#include "engine/physics/Physics.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::SceneHarness;

struct BadCase {
    // A complete JSON array, spliced unchanged into the scene as the odd object's component list.
    const char* components;
    // A part of the expected message; the object's name is checked separately.
    const char* expectedLog;
};

class PhysicsBadInput : public testing::TestWithParam<BadCase> {};

// The odd object sits above a floor with a probe ball falling onto the odd one.
TEST_P(PhysicsBadInput, LogsTheObjectAndFallsBackSafely) {
    // Created before the scene so that messages logged while loading are caught as well.
    engine::LogCapture log;
    SceneHarness h(std::string(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [10, 1, 10]}]},
        {"name": "Odd", "position": [0, 2, 0], "components": )") +
                   GetParam().components + "}]}");
    h.RunSeconds(0.5f);
    EXPECT_TRUE(log.Contains(GetParam().expectedLog)) << GetParam().expectedLog;
    EXPECT_TRUE(log.Contains("'Odd'"));
}

INSTANTIATE_TEST_SUITE_P(
    All, PhysicsBadInput,
    testing::Values(
        BadCase{R"([{"type": "Rigidbody"}, {"type": "BoxCollider", "Size": [1, 0, 1]}])",
                "must be positive; it gets no collision shape"},
        BadCase{R"([{"type": "SphereCollider", "Radius": -1}])", "radius -1 must be positive"},
        BadCase{R"([{"type": "CapsuleCollider", "Direction": 5}])", "direction 5"},
        BadCase{R"([{"type": "Rigidbody", "Mass": -1}, {"type": "BoxCollider"}])",
                "mass -1 must be positive; the object stays static"},
        BadCase{R"([{"type": "MeshCollider"}])", "no mesh is set"},
        BadCase{R"([{"type": "MeshCollider", "Mesh": "meshes/none"}])", "meshes/none"},
        BadCase{R"([{"type": "MeshCollider", "Mesh": "primitive:donut"}])",
                "unknown primitive mesh 'primitive:donut'"}));

TEST(PhysicsBadInput, ANonPositiveMassLeavesAStaticBodyThatOthersLandOn) {
    SceneHarness h(R"({"objects": [
        {"name": "Odd", "components": [{"type": "Rigidbody", "Mass": 0},
            {"type": "BoxCollider"}]},
        {"name": "Ball", "position": [0, 2, 0], "components": [{"type": "Rigidbody"},
            {"type": "SphereCollider"}]}]})");
    h.RunSeconds(2);
    // A dynamic body would have fallen, as nothing lies beneath it.
    EXPECT_FLOAT_EQ(h.Object("Odd").transform().position().y, 0);
    // The box's top is at 0.5 and the ball's radius is 0.5, so it rests at 1.
    EXPECT_NEAR(h.Object("Ball").transform().position().y, 1, 0.02f);
}

TEST(PhysicsBadInput, APositionThatIsNotANumberGetsNoBody) {
    engine::LogCapture log;
    SceneHarness h(R"({"objects": [{"name": "Lost", "components": [{"type": "BoxCollider"}]}]})");
    // JSON has no way to write NaN, so the position is spoiled after loading.
    h.Object("Lost").transform().SetPosition({std::nanf(""), 0, 0});
    h.Object("Lost").GetComponent<engine::Collider>()->Refresh();
    h.Step(3);
    EXPECT_TRUE(log.Contains("'Lost' has a position or rotation that is not a number"));
    // The ray runs through the origin, where the box was loaded, so a body left behind there would
    // be hit.
    EXPECT_FALSE(engine::Physics::Raycast(h.scene(), {0, 5, 0}, {0, -1, 0}, 10));
}

TEST(PhysicsMeshes, MeshCollidersUsePrimitivesAndJsonMeshes) {
    SceneHarness h(R"({"objects": [
        {"name": "Ground", "components": [{"type": "MeshCollider", "Mesh": "primitive:plane"}]},
        {"name": "Ball", "position": [1, 2, 1], "components": [{"type": "Rigidbody"},
            {"type": "SphereCollider"}]}]})");
    h.RunSeconds(2);
    // The plane lies at y = 0, so the ball's centre rests one radius above it.
    EXPECT_NEAR(h.Object("Ball").transform().position().y, 0.5f, 0.02f);

    engine::Resources resources(DRAVENTA_FIXTURES_DIR "/physics");
    std::string error;
    auto ramp = engine::MeshGeometry::Load(resources, "meshes/ramp", &error);
    ASSERT_TRUE(ramp) << error;
    // Six indices make two triangles.
    EXPECT_EQ(ramp->indices.size(), 6u);
    EXPECT_FALSE(engine::MeshGeometry::Load(resources, "meshes/bad_index", &error));
    EXPECT_NE(error.find("each below 3"), std::string::npos) << error;
}

}  // namespace

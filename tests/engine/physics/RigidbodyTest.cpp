/*
 * Checks how rigid bodies fall, collide, sleep and answer to forces by running small scenes
 * through the engine. Each test hands JSON to a SceneHarness, which builds the scene, then changes
 * bodies through their components and advances time with Step or RunSeconds before reading
 * transforms and velocities back. Expected numbers follow from a fixed step of 0.02 s and from
 * shapes whose resting heights can be worked out by hand. Tests share no state, since each builds
 * its own harness.
 */
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>
#include <glm/gtx/quaternion.hpp>

#include <string>

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using testing_support::SceneHarness;

// The box is 1 high and centred at -0.5, so its top face lies at y = 0 and resting heights can be
// read directly as distances from a body's origin to its underside.
constexpr const char* kFloor =
    R"({"name": "Floor", "position": [0, -0.5, 0],
        "components": [{"type": "BoxCollider", "Size": [40, 1, 40]}]})";

// Joins the floor and the given text into one JSON array. The argument may hold several objects
// separated by commas, but not be empty, because the comma after the floor would then have nothing
// behind it.
std::string Scene(const std::string& objects) {
    return std::string(R"({"objects": [)") + kFloor + "," + objects + "]}";
}

TEST(PhysicsRigidbody, BallDroppedOnFloorComesToRestOnIt) {
    SceneHarness h(Scene(R"({"name": "Ball", "position": [0, 4, 0], "components": [
        {"type": "Rigidbody"}, {"type": "SphereCollider", "Radius": 0.5}]})"));
    h.RunSeconds(4);
    auto& ball = h.Get<Rigidbody>("Ball");
    // With the floor's top at 0 and a radius of 0.5, the centre must settle at 0.5.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(ball.velocity()), 0, 0.05f);
    EXPECT_TRUE(ball.IsSleeping());
}

TEST(PhysicsRigidbody, ASmallBoxThrownDownHardStopsOnAThinFloor) {
    // 30 m/s covers 0.6 m a step: three times the floor's thickness and ten times the box.
    SceneHarness h(R"({"objects": [
        {"name": "Thin", "position": [0, -0.1, 0], "components": [{"type": "BoxCollider", "Size": [10, 0.2, 10]}]},
        {"name": "Tin", "position": [0, 1, 0], "scale": [0.06, 0.06, 0.06], "components": [
            {"type": "Rigidbody", "Mass": 0.4}, {"type": "BoxCollider"}]}]})");
    // VelocityChange ignores the mass of 0.4, so the box really starts at 30 m/s.
    h.Get<Rigidbody>("Tin").AddForce({0, -30, 0}, ForceMode::VelocityChange);
    h.RunSeconds(2);
    // The floor spans -0.2 to 0 and the box has a half height of 0.03, so it should rest near
    // 0.03. The bound leaves room for slight sinking, while a box that passed through would be far
    // below it after two seconds.
    EXPECT_GT(h.Object("Tin").transform().position().y, -0.05f);
}

// The body's own object has no collider. The shell is centred 0.25 above it and is 0.5 high, so
// its underside coincides with the crate's origin, and the crate comes to rest at y = 0. If the
// child's offset were ignored, the crate would settle at 0.25 instead.
TEST(PhysicsRigidbody, ChildCollidersMoveWithTheParentsBody) {
    SceneHarness h(Scene(R"({"name": "Crate", "position": [0, 3, 0],
        "components": [{"type": "Rigidbody"}],
        "children": [{"name": "Shell", "position": [0, 0.25, 0],
                      "components": [{"type": "BoxCollider", "Size": [1, 0.5, 1]}]}]})"));
    h.RunSeconds(3);
    EXPECT_NEAR(h.Object("Crate").transform().position().y, 0, 0.02f);
}

TEST(PhysicsRigidbody, KinematicBodiesHoldStillUntilSwitchedToDynamic) {
    SceneHarness h(Scene(R"({"name": "Box", "position": [0, 5, 0], "components": [
        {"type": "Rigidbody", "IsKinematic": true}, {"type": "BoxCollider"}]})"));
    auto& box = h.Get<Rigidbody>("Box");
    h.RunSeconds(1);
    EXPECT_FLOAT_EQ(box.transform().position().y, 5);
    box.IsKinematic = false;
    h.RunSeconds(0.5f);
    // This height is kept so that the later check can show that switching back to kinematic stops
    // the body exactly where it is, with no leftover falling speed.
    float fallen = box.transform().position().y;
    EXPECT_LT(fallen, 4.5f);
    box.IsKinematic = true;
    h.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(box.transform().position().y, fallen);
    // A kinematic body reaches the requested position in the very next step, so the comparison can
    // be exact.
    box.MovePosition({2, 6, 0});
    h.Step();
    EXPECT_EQ(box.transform().position(), glm::vec3(2, 6, 0));
}

// The platform's top is at 0.1 and the crate's half height is 0.5, so the crate drops 0.1 from its
// start and rests at 0.6. It must fall asleep even though what it lies on is a body rather than a
// plain collider.
TEST(PhysicsRigidbody, ABoxOnAStillKinematicPlatformSleepsAndWakesWhenThePlatformLifts) {
    SceneHarness h(R"({"objects": [
        {"name": "Platform", "components": [{"type": "Rigidbody", "IsKinematic": true},
            {"type": "BoxCollider", "Size": [4, 0.2, 4]}]},
        {"name": "Crate", "position": [0, 0.7, 0], "components": [
            {"type": "Rigidbody"}, {"type": "BoxCollider"}]}]})");
    auto& crate = h.Get<Rigidbody>("Crate");
    h.RunSeconds(4);
    EXPECT_NEAR(crate.transform().position().y, 0.6f, 0.02f);
    EXPECT_TRUE(crate.IsSleeping());
    auto& platform = h.Get<Rigidbody>("Platform");
    // Fifty moves of 0.01 raise the platform by 0.5, which should carry the crate from 0.6 to 1.1.
    // The crate is never touched directly, so it can only rise if the moving platform wakes it.
    for (int step = 1; step <= 50; ++step) {
        platform.MovePosition({0, 0.01f * static_cast<float>(step), 0});
        h.Step();
    }
    EXPECT_FALSE(crate.IsSleeping());
    EXPECT_NEAR(crate.transform().position().y, 1.1f, 0.05f);
}

TEST(PhysicsRigidbody, ABodyMadeDynamicTakesAPushInTheSameFrame) {
    SceneHarness h(Scene(R"({"name": "Ball", "position": [0, 1, 0], "components": [
        {"type": "Rigidbody", "IsKinematic": true, "UseGravity": false}, {"type": "SphereCollider", "Radius": 0.5}]})"));
    auto& ball = h.Get<Rigidbody>("Ball");
    // This step lets the world run with the body still kinematic, so the switch that follows is a
    // real change of state and not just its initial setting.
    h.Step();
    ball.IsKinematic = false;
    // No step separates the switch from the push, so the push must not be dropped on the grounds
    // that the body was kinematic in the last step. At 5 m/s without gravity, one second takes the
    // ball to z = 5.
    ball.AddForce({0, 0, 5}, ForceMode::VelocityChange);
    h.RunSeconds(1);
    EXPECT_NEAR(ball.transform().position().z, 5, 0.2f);
}

TEST(PhysicsRigidbody, KinematicBodyMovedByItsTransformPushesOthers) {
    SceneHarness h(Scene(R"({"name": "Pusher", "position": [-2, 0.5, 0], "components": [
        {"type": "Rigidbody", "IsKinematic": true}, {"type": "BoxCollider"}]},
        {"name": "Crate", "position": [0, 0.5, 0], "components": [
        {"type": "Rigidbody"}, {"type": "BoxCollider"}]})"));
    engine::Transform& pusher = h.Object("Pusher").transform();
    for (int i = 0; i < 50; ++i) {
        // The transform is written directly instead of calling MovePosition. Each move of 0.04 in
        // a 0.02 s step amounts to 2 m/s, and the body must act on others as if it moved at that
        // speed.
        pusher.SetPosition(pusher.position() + glm::vec3(0.04f, 0, 0));
        h.Step();
    }
    // The pusher travels 2 m, from x = -2 to 0. Its leading face meets the crate's near face at
    // -0.5 after 1 m and pushes for the remaining metre, leaving the crate at about x = 1.
    EXPECT_GT(h.Object("Crate").transform().position().x, 0.9f);
}

struct ForceCase {
    ForceMode mode;
    glm::vec3 push;
    float expectedSpeed;  // along x after one step, for a body of mass 2
};

// Runs one scenario for several force modes, so that only the mode and the push differ between
// cases.
class PhysicsForceModes : public testing::TestWithParam<ForceCase> {};

TEST_P(PhysicsForceModes, ChangeVelocityByModeAndMass) {
    SceneHarness h(R"({"objects": [{"name": "Body", "components": [
        {"type": "Rigidbody", "Mass": 2, "UseGravity": false}, {"type": "SphereCollider"}]}]})");
    auto& body = h.Get<Rigidbody>("Body");
    body.AddForce(GetParam().push, GetParam().mode);
    h.Step();
    EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// With mass 2 and a step of 0.02 s, Force gives 100 / 2 * 0.02 = 1 and Acceleration gives 50 *
// 0.02 = 1 without regard to mass. Impulse gives 1 / 2 = 0.5, and VelocityChange adds its value as
// it is.
INSTANTIATE_TEST_SUITE_P(All, PhysicsForceModes,
                         testing::Values(ForceCase{ForceMode::Force, {100, 0, 0}, 1},
                                         ForceCase{ForceMode::Acceleration, {50, 0, 0}, 1},
                                         ForceCase{ForceMode::Impulse, {1, 0, 0}, 0.5f},
                                         ForceCase{ForceMode::VelocityChange, {1, 0, 0}, 1}));

TEST(PhysicsRigidbody, ExplosionPushesAwayWithinItsRadiusOnly) {
    SceneHarness h(R"({"objects": [
        {"name": "Near", "position": [2, 0, 0], "components": [
            {"type": "Rigidbody", "UseGravity": false}, {"type": "SphereCollider"}]},
        {"name": "Far", "position": [0, 0, 20], "components": [
            {"type": "Rigidbody", "UseGravity": false}, {"type": "SphereCollider"}]}]})");
    for (const char* name : {"Near", "Far"})
        h.Get<Rigidbody>(name).AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    h.Step();
    // Strength fades linearly with distance from the centre: 10 * (1 - 2 / 5) = 6 for a body 2 m
    // away in a radius of 5.
    EXPECT_NEAR(h.Get<Rigidbody>("Near").velocity().x, 6, 1e-3f);
    // At 20 m the body is outside the radius and must get nothing at all, hence the exact
    // comparison.
    EXPECT_EQ(h.Get<Rigidbody>("Far").velocity(), glm::vec3(0));
}

TEST(PhysicsRigidbody, DragSlowsABodyDown) {
    SceneHarness h(R"({"objects": [{"name": "Body", "components": [
        {"type": "Rigidbody", "Drag": 1, "UseGravity": false}, {"type": "SphereCollider"}]}]})");
    auto& body = h.Get<Rigidbody>("Body");
    body.SetVelocity({10, 0, 0});
    h.Step();
    // Drag divides the speed by 1 + drag * step, here 1.02, giving about 9.804. Multiplying by 1 -
    // 0.02 would give 9.8, which the tolerance is tight enough to reject.
    EXPECT_NEAR(body.velocity().x, 10 / 1.02f, 1e-3f);
}

struct ConstraintCase {
    // A JSON array pasted unquoted into the scene text, so it must be valid JSON by itself.
    const char* constraints;
    // Index into glm::vec3: 0 for x, 1 for y, 2 for z.
    int frozenAxis;
};

class PhysicsConstraints : public testing::TestWithParam<ConstraintCase> {};

TEST_P(PhysicsConstraints, HoldFrozenAxesAgainstPushesAndGravity) {
    SceneHarness h(Scene(std::string(R"({"name": "Body", "position": [0, 2, 0], "components": [
        {"type": "Rigidbody", "Constraints": )") +
                         GetParam().constraints + R"(}, {"type": "BoxCollider"}]})"));
    auto& body = h.Get<Rigidbody>("Body");
    // The push acts along all three axes, so the frozen one is tested whichever it is. Gravity
    // stays on, which makes the frozen y case hold against both.
    body.AddForce({3, 3, 3}, ForceMode::VelocityChange);
    body.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    h.RunSeconds(1);
    glm::vec3 position = body.transform().position();
    // The body starts at (0, 2, 0), so a frozen y must still read 2 and a frozen x or z must read
    // 0.
    EXPECT_FLOAT_EQ(position[GetParam().frozenAxis], GetParam().frozenAxis == 1 ? 2.0f : 0.0f);
    glm::quat rotation = body.transform().rotation();
    // A quaternion and its negation describe the same rotation, so w may be 1 or -1 when the body
    // has not turned.
    EXPECT_NEAR(std::abs(rotation.w), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    All, PhysicsConstraints,
    testing::Values(ConstraintCase{R"(["FreezePositionX", "FreezeRotation"])", 0},
                    ConstraintCase{R"(["FreezePositionY", "FreezeRotation"])", 1},
                    ConstraintCase{R"(["FreezeAll"])", 2}));

TEST(PhysicsRigidbody, TimeScaleZeroFreezesBodies) {
    SceneHarness h(Scene(R"({"name": "Ball", "position": [0, 4, 0], "components": [
        {"type": "Rigidbody"}, {"type": "SphereCollider"}]})"));
    h.Step(10);
    glm::vec3 before = h.Object("Ball").transform().position();
    h.runtime().time().SetTimeScale(0);
    // Frames still run here, but with a time scale of 0 they must not advance the simulation, so
    // the position is compared exactly.
    h.Step(50);
    EXPECT_EQ(h.Object("Ball").transform().position(), before);
    h.runtime().time().SetTimeScale(1);
    h.Step(5);
    EXPECT_LT(h.Object("Ball").transform().position().y, before.y);
}

TEST(PhysicsRigidbody, SameInputsGiveIdenticalPositions) {
    // Every call builds a fresh harness, so nothing carries over between the two runs. The
    // stacked, tilted and pushed bodies touch one another, which would expose any dependence on
    // contact order.
    auto run = [] {
        SceneHarness h(Scene(R"({"name": "A", "position": [0, 1, 0], "components": [
            {"type": "Rigidbody"}, {"type": "BoxCollider"}]},
            {"name": "B", "position": [0.3, 2.2, 0.1], "rotation": [10, 20, 30], "components": [
            {"type": "Rigidbody"}, {"type": "BoxCollider"}]},
            {"name": "C", "position": [-0.2, 3.5, 0.2], "components": [
            {"type": "Rigidbody"}, {"type": "SphereCollider"}]})"));
        h.Get<Rigidbody>("C").AddForce({2, 0, 1}, ForceMode::Impulse);
        h.RunSeconds(2);
        std::vector<glm::vec3> positions;
        for (const char* name : {"A", "B", "C"})
            positions.push_back(h.Object(name).transform().position());
        return positions;
    };
    // The comparison is exact, without tolerance: even a difference in the last bit of a float
    // fails it.
    EXPECT_EQ(run(), run());
}

TEST(PhysicsRigidbody, WithoutAWorldBodiesKeepTheirSettingsAndStayPut) {
    SceneHarness::Options options;
    // With this off, the scene gets no PhysicsWorld, as the check below confirms, so the
    // components have nothing to simulate them.
    options.installGame = false;
    SceneHarness h(Scene(R"({"name": "Ball", "position": [0, 4, 0], "components": [
        {"type": "Rigidbody", "Mass": 3}, {"type": "SphereCollider"}]})"),
                   options);
    EXPECT_EQ(h.scene().FindSystem<engine::PhysicsWorld>(), nullptr);
    auto& ball = h.Get<Rigidbody>("Ball");
    ball.SetVelocity({1, 2, 3});
    ball.AddForce({0, 100, 0});
    h.Step(10);
    EXPECT_EQ(ball.transform().position(), glm::vec3(0, 4, 0));
    // The velocity set by hand is kept, while the force leaves no trace in it because no world
    // turns it into motion.
    EXPECT_EQ(ball.velocity(), glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(ball.Mass, 3);
}

}  // namespace

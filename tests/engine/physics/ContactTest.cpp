/*
 * Runs whole scenes through the physics world and checks which contact callbacks reach which
 * objects. ContactRecorder components sit on the objects of interest, count calls by kind, and in
 * one test destroy objects from inside a callback. The tests run long enough for bodies to fall,
 * land or fall asleep, then read the counts and positions. They cover triggers, collision details,
 * child colliders, ignored layers and sleeping bodies.
 */
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using physics_test::ContactRecorder;
using testing_support::SceneHarness;

// Registers the test's own component type before the scene is loaded, so that the JSON can name it
// like an engine component.
SceneHarness::Options WithRecorder() {
    SceneHarness::Options options;
    options.registerTypes = [](engine::ComponentRegistry& r) { r.Register<ContactRecorder>(); };
    return options;
}

TEST(PhysicsContacts, TriggerFiresEnterAndExitOnceForABodyPassingThrough) {
    SceneHarness h(R"({"objects": [
        {"name": "Gate", "components": [{"type": "BoxCollider", "Size": [4, 1, 4],
            "IsTrigger": true}, {"type": "ContactRecorder"}]},
        {"name": "Ball", "position": [0, 3, 0], "components": [{"type": "Rigidbody"},
            {"type": "SphereCollider", "Radius": 0.3}, {"type": "ContactRecorder"}]}]})",
                   WithRecorder());
    h.RunSeconds(2);
    // Both sides of the pair are told, the static trigger as well as the moving body.
    for (const char* name : {"Gate", "Ball"}) {
        auto& recorder = h.Get<ContactRecorder>(name);
        EXPECT_EQ(recorder.Count("TriggerEnter"), 1) << name;
        EXPECT_EQ(recorder.Count("TriggerExit"), 1) << name;
        EXPECT_GT(recorder.Count("TriggerStay"), 0) << name;
        EXPECT_EQ(recorder.Count("CollisionEnter"), 0) << name;
    }
    // The gate's lower face is at -0.5, so the ball has gone right through and was not held up by
    // it.
    EXPECT_LT(h.Object("Ball").transform().position().y, -2);
}

TEST(PhysicsContacts, CollisionsReportTheOtherColliderPointsAndImpactVelocity) {
    SceneHarness h(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [10, 1, 10]}, {"type": "ContactRecorder"}]},
        {"name": "Ball", "position": [0, 1.75, 0], "components": [{"type": "Rigidbody"},
            {"type": "SphereCollider"}, {"type": "ContactRecorder"}]}]})",
                   WithRecorder());
    h.RunSeconds(1.5f);
    auto& ball = h.Get<ContactRecorder>("Ball");
    EXPECT_EQ(ball.Count("CollisionEnter"), 1);
    EXPECT_EQ(h.Get<ContactRecorder>("Floor").Count("CollisionEnter"), 1);
    EXPECT_GT(ball.Count("CollisionStay"), 10);
    // The recorder stores the latest entry, and the single CollisionEnter counted above means this
    // is the landing on the floor.
    const engine::Collision& hit = ball.lastEnter;
    EXPECT_EQ(hit.gameObject, &h.Object("Floor"));
    // The floor has a collider but no Rigidbody, so there is no body to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.05f);
    EXPECT_GT(hit.contacts[0].normal.y, 0.9f);
    // Dropped from 1.25 m above contact: about 4.9 m/s at impact, the floor rising towards it.
    EXPECT_NEAR(hit.relativeVelocity.y, 4.9f, 0.3f);

    // Pushes the resting ball upwards so that it leaves the floor within the next few steps and
    // the contact ends.
    h.Get<engine::Rigidbody>("Ball").AddForce({0, 8, 0}, engine::ForceMode::VelocityChange);
    h.Step(5);
    EXPECT_EQ(ball.Count("CollisionExit"), 1);
}

TEST(PhysicsContacts, ARigidBodyHearsOfItsChildCollidersContacts) {
    SceneHarness h(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [10, 1, 10]}]},
        {"name": "Crate", "position": [0, 2, 0], "components": [{"type": "Rigidbody"},
            {"type": "ContactRecorder"}],
         "children": [{"name": "Shell", "components": [{"type": "BoxCollider"}]}]}]})",
                   WithRecorder());
    h.RunSeconds(1.5f);
    auto& crate = h.Get<ContactRecorder>("Crate");
    EXPECT_EQ(crate.Count("CollisionEnter"), 1);
    // The callback arrives on the object with the Rigidbody, while thisCollider still points at
    // the child's collider that made the touch.
    EXPECT_EQ(crate.lastEnter.thisCollider,
              h.Object("Crate/Shell").GetComponent<engine::Collider>());
    EXPECT_NEAR(h.Object("Crate").transform().position().y, 0.5f, 0.02f);
}

// Self and Hunter fall the same half metre, so their landings come together while one destroys
// itself and the other the floor. Drop falls 1.3 m before it meets Pad, and that single entry
// makes both sides destroy themselves.
TEST(PhysicsContacts, DestroyingObjectsFromInsideContactCallbacksIsSafe) {
    SceneHarness h(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [10, 1, 10]}]},
        {"name": "Self", "position": [-2, 1, 0], "components": [{"type": "Rigidbody"},
            {"type": "SphereCollider"}, {"type": "ContactRecorder", "DestroySelf": true}]},
        {"name": "Hunter", "position": [2, 1, 0], "components": [{"type": "Rigidbody"},
            {"type": "SphereCollider"}, {"type": "ContactRecorder", "DestroyOther": true}]},
        {"name": "Pad", "position": [0, 0, 0], "components": [{"type": "BoxCollider",
            "IsTrigger": true}, {"type": "ContactRecorder", "DestroySelf": true}]},
        {"name": "Drop", "position": [0, 2, 0], "components": [{"type": "Rigidbody"},
            {"type": "SphereCollider", "Radius": 0.2}, {"type": "ContactRecorder",
            "DestroySelf": true}]}]})",
                   WithRecorder());
    h.RunSeconds(1.5f);
    EXPECT_EQ(h.scene().FindByPath("Self"), nullptr);
    EXPECT_EQ(h.scene().FindByPath("Floor"), nullptr);  // the hunter took the floor with it
    EXPECT_EQ(h.scene().FindByPath("Pad"), nullptr);
    EXPECT_EQ(h.scene().FindByPath("Drop"), nullptr);
    EXPECT_NE(h.scene().FindByPath("Hunter"), nullptr);
    EXPECT_LT(h.Object("Hunter").transform().position().y, -1);  // nothing left to stand on
}

// Ghost is on layer 8 and the floor on layer 9, the ignored pair. Solid has no such layer and
// lands on the same floor, which shows that only the pair is skipped.
TEST(PhysicsContacts, IgnoredLayerPairsPassThroughEachOther) {
    SceneHarness h(R"({"settings": {"physics": {"ignoreLayerCollisions": [[8, 9]]}}, "objects": [
        {"name": "Floor", "layer": 9, "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [10, 1, 10]}]},
        {"name": "Ghost", "layer": 8, "position": [-2, 1, 0], "components": [
            {"type": "Rigidbody"}, {"type": "SphereCollider"}, {"type": "ContactRecorder"}]},
        {"name": "Solid", "position": [2, 1, 0], "components": [
            {"type": "Rigidbody"}, {"type": "SphereCollider"}]}]})",
                   WithRecorder());
    h.RunSeconds(1.5f);
    EXPECT_LT(h.Object("Ghost").transform().position().y, -2);
    EXPECT_EQ(h.Get<ContactRecorder>("Ghost").Count("CollisionEnter"), 0);
    EXPECT_NEAR(h.Object("Solid").transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsContacts, ASleepingBodyFeelsStaticTriggersThatAppearOrMoveAroundIt) {
    SceneHarness h(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [10, 1, 10]}]},
        {"name": "Box", "position": [0, 0.5, 0], "components": [{"type": "Rigidbody"},
            {"type": "BoxCollider"}]},
        {"name": "Zone", "active": false, "position": [0, 0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [3, 3, 3], "IsTrigger": true},
            {"type": "ContactRecorder"}]}]})",
                   WithRecorder());
    h.RunSeconds(4);
    // An assertion rather than an expectation: with the box still awake, the rest would not test
    // sleeping bodies.
    ASSERT_TRUE(h.Get<engine::Rigidbody>("Box").IsSleeping());
    h.Object("Zone").SetActive(true);
    h.RunSeconds(1);
    auto& zone = h.Get<ContactRecorder>("Zone");
    // The zone reaches from y = -1 to 2 and so overlaps the floor too, yet one entry is expected:
    // two static colliders do not report each other.
    EXPECT_EQ(zone.Count("TriggerEnter"), 1);
    EXPECT_EQ(zone.Count("TriggerExit"), 0);
    // Moved by its transform, far beyond its half size of 1.5, so the exit has to come from the
    // trigger's move and not from the box.
    h.Object("Zone").transform().SetPosition({20, 0.5f, 0});
    h.RunSeconds(1);
    EXPECT_EQ(zone.Count("TriggerExit"), 1);
    // Neither the entry nor the exit may leave the box awake.
    EXPECT_TRUE(h.Get<engine::Rigidbody>("Box").IsSleeping());
}

}  // namespace

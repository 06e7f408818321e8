/*
 * Exercises 2D bodies, colliders and contact callbacks in small scenes run by a SceneHarness. A
 * recorder component placed on the objects counts the callbacks it receives, and the tests compare
 * those counts with the positions and velocities the bodies reach. Scenes that use the recorder
 * must be built with options that register its type.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using engine::Rigidbody2D;
using testing_support::SceneHarness;

// Counts 2D contact callbacks and can destroy its own object on the first entry.
class Recorder2D : public engine::Component {
public:
    // Scene JSON refers to the component by this name, so it must match the "type" entries in the
    // scenes below.
    static constexpr std::string_view TypeName = "Recorder2D";
    bool DestroySelf = false;
    std::map<std::string, int> counts;
    // Written by collision entries only; triggers leave it untouched.
    engine::Collision2D lastEnter;

    // The contact is copied before Hit runs, because Hit may ask for this object to be destroyed.
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        lastEnter = c;
        Hit("CollisionEnter");
    }
    void OnCollisionExit2D(const engine::Collision2D&) override { Hit("CollisionExit"); }
    void OnTriggerEnter2D(engine::Collider2D&) override { Hit("TriggerEnter"); }
    void OnTriggerExit2D(engine::Collider2D&) override { Hit("TriggerExit"); }

    static void Describe(engine::TypeBuilder& b) {
        b.Field("DestroySelf", &Recorder2D::DestroySelf);
    }

private:
    // Counts first and destroys afterwards, so the entry that causes the destruction is still
    // recorded. The suffix test matches both CollisionEnter and TriggerEnter, while exits never
    // destroy.
    void Hit(const std::string& kind) {
        ++counts[kind];
        if (DestroySelf && kind.ends_with("Enter")) scene().Destroy(gameObject());
    }
};

// The recorder is known only to these tests, so its type has to be registered for a scene that
// names it to load.
SceneHarness::Options WithRecorder2D() {
    SceneHarness::Options options;
    options.registerTypes = [](engine::ComponentRegistry& r) { r.Register<Recorder2D>(); };
    return options;
}

// The box is 1 high and centred at -0.5, which puts its surface at y = 0. It carries a recorder so
// that tests can check the other side of a contact too.
constexpr const char* kGround = R"({"name": "Ground", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider2D", "Size": [20, 1]}, {"type": "Recorder2D"}]})";

// The ground contains a Recorder2D, so scenes made here need the options from WithRecorder2D. The
// argument must hold at least one object, as a comma always precedes it.
std::string SceneOnGround(const std::string& objects) {
    return std::string(R"({"objects": [)") + kGround + "," + objects + "]}";
}

TEST(Physics2D, BallDroppedOnGroundRestsOnItAndReportsTheContact) {
    SceneHarness h(SceneOnGround(R"({"name": "Ball", "position": [0, 3, 5], "components": [
        {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "Radius": 0.5},
        {"type": "Recorder2D"}]})"),
                   WithRecorder2D());
    h.RunSeconds(3);
    glm::vec3 p = h.Object("Ball").transform().position();
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(p.z, 5);  // depth is left alone
    auto& ball = h.Get<Recorder2D>("Ball");
    EXPECT_EQ(ball.counts["CollisionEnter"], 1);
    EXPECT_EQ(h.Get<Recorder2D>("Ground").counts["CollisionEnter"], 1);
    // A collision names the other object, not the one receiving the callback.
    EXPECT_EQ(ball.lastEnter.gameObject, &h.Object("Ground"));
    ASSERT_FALSE(ball.lastEnter.contacts.empty());
    // The normal points up from the ground towards the ball that receives it.
    EXPECT_GT(ball.lastEnter.contacts[0].normal.y, 0.9f);
    // This is positive although the ball moves down: the velocity is that of the other object
    // relative to the receiver.
    EXPECT_GT(ball.lastEnter.relativeVelocity.y, 5);
}

TEST(Physics2D, TriggerFiresEnterAndExitOnceForABodyPassingThrough) {
    SceneHarness h(R"({"objects": [
        {"name": "Gate", "components": [{"type": "BoxCollider2D", "Size": [4, 1],
            "IsTrigger": true}, {"type": "Recorder2D"}]},
        {"name": "Ball", "position": [0, 3, 0], "components": [{"type": "Rigidbody2D"},
            {"type": "CircleCollider2D", "Radius": 0.3}, {"type": "Recorder2D"}]}]})",
                   WithRecorder2D());
    // Two seconds let the ball fall from 3 through the gate, which spans -0.5 to 0.5, and leave it
    // below.
    h.RunSeconds(2);
    for (const char* name : {"Gate", "Ball"}) {
        auto& recorder = h.Get<Recorder2D>(name);
        EXPECT_EQ(recorder.counts["TriggerEnter"], 1) << name;
        EXPECT_EQ(recorder.counts["TriggerExit"], 1) << name;
        // Looking up a kind that was never counted inserts it with 0, so a missing callback reads
        // as zero.
        EXPECT_EQ(recorder.counts["CollisionEnter"], 0) << name;
    }
}

TEST(Physics2D, GravityScaleImpulsesAndKinematicBodies) {
    SceneHarness h(R"({"objects": [
        {"name": "Floater", "components": [{"type": "Rigidbody2D", "GravityScale": 0, "Mass": 2},
            {"type": "BoxCollider2D"}]},
        {"name": "Lift", "position": [5, 0, 0], "components": [
            {"type": "Rigidbody2D", "BodyType": "Kinematic"}, {"type": "BoxCollider2D"}]}]})");
    auto& floater = h.Get<Rigidbody2D>("Floater");
    floater.AddForce({4, 0}, engine::ForceMode2D::Impulse);
    h.Step();
    // An impulse is divided by the mass: 4 / 2 = 2.
    EXPECT_NEAR(floater.velocity().x, 2, 1e-4f);
    EXPECT_FLOAT_EQ(floater.velocity().y, 0);
    auto& lift = h.Get<Rigidbody2D>("Lift");
    h.Step(10);
    // Ten steps without movement show that a kinematic body ignores gravity although its
    // GravityScale was left at the default.
    EXPECT_FLOAT_EQ(lift.transform().position().y, 0);
    lift.MovePosition({5, 1});
    h.Step();
    EXPECT_NEAR(lift.transform().position().y, 1, 1e-4f);
    lift.BodyType = engine::RigidbodyType2D::Dynamic;
    h.Step(10);
    EXPECT_LT(lift.transform().position().y, 1);
}

TEST(Physics2D, AForceInTheFrameABodyTurnsDynamicPushesIt) {
    SceneHarness h(R"({"objects": [{"name": "Box", "components": [
        {"type": "Rigidbody2D", "BodyType": "Kinematic", "GravityScale": 0},
        {"type": "BoxCollider2D"}]}]})");
    // Lets the world see the body as kinematic once, so that the change below happens on a running
    // body.
    h.Step();
    auto& body = h.Get<Rigidbody2D>("Box");
    body.BodyType = engine::RigidbodyType2D::Dynamic;
    body.AddForce({0, 50});
    h.Step();
    // One frame of a force of 50 on a mass of 1 must show up in full, although the type changed in
    // the same frame.
    EXPECT_NEAR(body.velocity().y, 50 * SceneHarness::kFrame, 1e-3f);
}

TEST(Physics2D, DestroyingAnObjectFromItsOwnContactCallbackIsSafe) {
    SceneHarness h(SceneOnGround(R"({"name": "Ball", "position": [0, 2, 0], "components": [
        {"type": "Rigidbody2D"}, {"type": "CircleCollider2D"},
        {"type": "Recorder2D", "DestroySelf": true}]})"),
                   WithRecorder2D());
    h.RunSeconds(1.5f);
    EXPECT_EQ(h.scene().FindByPath("Ball"), nullptr);
    // The ground still gets its own entry, exactly once, even though the ball is destroyed during
    // that contact.
    EXPECT_EQ(h.Get<Recorder2D>("Ground").counts["CollisionEnter"], 1);
}

TEST(Physics2D, BadShapesAndMassesAreLoggedWithTheObject) {
    // Created before the harness so that messages logged while the scene is loading are captured
    // too.
    engine::LogCapture log;
    SceneHarness h(SceneOnGround(R"({"name": "Odd", "position": [0, 2, 0], "components": [
        {"type": "Rigidbody2D", "Mass": -2}, {"type": "BoxCollider2D", "Size": [0, 1]},
        {"type": "CircleCollider2D"}]})"),
                   WithRecorder2D());
    h.RunSeconds(0.5f);
    EXPECT_TRUE(log.Contains("BoxCollider2D on 'Odd': size (0, 1) must be positive"));
    EXPECT_TRUE(log.Contains("Rigidbody2D on 'Odd': mass -2 must be positive"));
    // The circle collider is valid, yet the object does not fall: with a refused mass the body is
    // not moved.
    EXPECT_FLOAT_EQ(h.Object("Odd").transform().position().y, 2);
}

TEST(Physics2D, WithoutAWorldBodiesLoadAndStayPut) {
    SceneHarness::Options options = WithRecorder2D();
    options.installGame = false;
    SceneHarness h(SceneOnGround(R"({"name": "Ball", "position": [0, 3, 0], "components": [
        {"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}]})"),
                   options);
    EXPECT_EQ(h.scene().FindSystem<engine::Physics2DWorld>(), nullptr);
    h.Step(20);
    EXPECT_EQ(h.Object("Ball").transform().position(), glm::vec3(0, 3, 0));
}

}  // namespace

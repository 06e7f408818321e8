/*
 * Checks the physics queries, from ray and sphere casts to overlaps, against scenes whose hits can
 * be worked out by hand. One group casts along a row of shapes to test layers, triggers, range and
 * order. Another moves objects in a hierarchy and casts again after a step, to see that static
 * colliders have followed. The last test compares SphereCastTop with SphereCast for the same
 * arguments, since the first must give an upper bound for the second.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

namespace LayerMask = engine::LayerMask;
using engine::Physics;
using testing_support::SceneHarness;

// Three boxes along +x (near and far on layer 0, middle on layer 8) and a trigger in front.
constexpr const char* kRow = R"({"objects": [
    {"name": "Near", "position": [3, 0, 0], "components": [{"type": "BoxCollider"}]},
    {"name": "Middle", "layer": 8, "position": [6, 0, 0], "components": [
        {"type": "BoxCollider"}]},
    {"name": "Far", "position": [9, 0, 0], "components": [{"type": "SphereCollider"}]},
    {"name": "Zone", "layer": 3, "position": [1, 0, 0], "components": [
        {"type": "BoxCollider", "Size": [0.5, 0.5, 0.5], "IsTrigger": true}]}]})";

TEST(PhysicsQueries, RaycastHitsTheNearestColliderOnTheMaskedLayers) {
    SceneHarness h(kRow);
    const engine::Scene& scene = h.scene();
    auto solidOnly = Physics::Raycast(scene, {0, 0, 0}, {1, 0, 0}, 100, LayerMask::kAll, false);
    ASSERT_TRUE(solidOnly);
    EXPECT_EQ(solidOnly->collider->gameObject().name, "Near");
    // The box is centred at x = 3 with a half size of 0.5, so its near face is at 2.5.
    EXPECT_NEAR(solidOnly->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(solidOnly->normal.x, -1, 1e-4f);

    // Without the last argument triggers count, and the zone at x = 1 comes before the near box.
    auto withTriggers = Physics::Raycast(scene, {0, 0, 0}, {1, 0, 0}, 100);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider->gameObject().name, "Zone");

    // The mask leaves only layer 8, so the ray passes through the zone and the near box.
    auto middle = Physics::Raycast(scene, {0, 0, 0}, {1, 0, 0}, 100, LayerMask::Of(8));
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->collider->gameObject().name, "Middle");
    // The range of 2 ends half a metre short of the near box, and the mask hides the zone. The
    // line after it covers a direction of zero length, which hits nothing.
    EXPECT_FALSE(Physics::Raycast(scene, {0, 0, 0}, {1, 0, 0}, 2, LayerMask::Of(0)));
    EXPECT_FALSE(Physics::Raycast(scene, {0, 0, 0}, {0, 0, 0}, 10));
}

TEST(PhysicsQueries, RaycastAllListsHitsNearestFirst) {
    SceneHarness h(kRow);
    std::vector<std::string> names;
    for (const auto& hit : Physics::RaycastAll(h.scene(), {0, 0, 0}, {1, 0, 0}, 100))
        names.push_back(hit.collider->gameObject().name);
    // The scene lists the zone last, so this order can only come from the distances.
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Near", "Middle", "Far"}));
}

TEST(PhysicsQueries, LinecastSphereCastAndOverlapSphere) {
    SceneHarness h(kRow);
    const engine::Scene& scene = h.scene();
    // Cast backwards from x = 12, so the far sphere is met first, at 9 + 0.5. The mask takes every
    // layer but the zone's.
    auto line = Physics::Linecast(scene, {12, 0, 0}, {0, 0, 0}, ~LayerMask::Of(3));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->collider->gameObject().name, "Far");
    EXPECT_NEAR(line->point.x, 9.5f, 1e-3f);
    EXPECT_FALSE(Physics::Linecast(scene, {0, 2, 0}, {12, 2, 0}));

    // A sphere swept above the row just grazes nothing; a fatter one hits the near box.
    EXPECT_FALSE(Physics::SphereCast(scene, {0, 1.2f, 0}, 0.6f, {1, 0, 0}, 20, ~LayerMask::Of(3)));
    // The boxes end at y = 0.5. The smaller sphere reaches down to 1.2 - 0.6 = 0.6 and misses;
    // this one reaches 0.4.
    auto fat = Physics::SphereCast(scene, {0, 1.2f, 0}, 0.8f, {1, 0, 0}, 20, ~LayerMask::Of(3));
    ASSERT_TRUE(fat);
    EXPECT_EQ(fat->collider->gameObject().name, "Near");

    std::vector<std::string> names;
    // The sphere spans x 3.3 to 5.7, just over the faces at 3.5 and 5.5. The zone ends at 1.25 and
    // the far sphere begins at 8.5.
    for (engine::Collider* c : Physics::OverlapSphere(scene, {4.5f, 0, 0}, 1.2f))
        names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Middle"}));
}

TEST(PhysicsQueries, MovingAStaticColliderMovesWhatQueriesSee) {
    SceneHarness h(kRow);
    h.Object("Near").transform().SetPosition({3, 5, 0});
    // The moved collider is queried after a step.
    h.Step();
    auto hit = Physics::Raycast(h.scene(), {3, 10, 0}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Near");
    EXPECT_NEAR(hit->point.y, 5.5f, 1e-4f);
}

// A box two levels below a root, and a second root to hang it under.
constexpr const char* kNested = R"({"objects": [
    {"name": "Root", "children": [{"name": "Arm", "children": [
        {"name": "Box", "position": [2, 0, 0], "components": [{"type": "BoxCollider"}]}]}]},
    {"name": "Other", "position": [0, 0, 6]}]})";

TEST(PhysicsQueries, StaticCollidersFollowEveryChangeAboveThem) {
    struct Case {
        const char* what;
        std::function<void(SceneHarness&)> change;
        // The middle of the box's top face after the change, in world space: the box's new centre
        // plus 0.5 in y.
        glm::vec3 boxTop;
    };
    const std::vector<Case> cases = {
        {"root moved", [](SceneHarness& h) { h.Object("Root").transform().SetPosition({0, 3, 0}); },
         {2, 3.5f, 0}},
        {"moved, then read by game code before the step",
         [](SceneHarness& h) {
             h.Object("Root").transform().SetPosition({0, 3, 0});
             // The value is not used. The read stands between the move and the step, and the
             // collider must still follow after game code has already asked for the new position.
             h.Object("Root/Arm/Box").transform().position();
         },
         {2, 3.5f, 0}},
        {"middle turned",
         [](SceneHarness& h) { h.Object("Root/Arm").transform().SetEulerAngles({0, 90, 0}); },
         {0, 0.5f, -2}},
        {"hung under another root",
         [](SceneHarness& h) {
             // With false the local position (2, 0, 0) is kept, so under the other root at z = 6
             // the box comes to (2, 0, 6).
             h.Object("Root/Arm/Box").transform().SetParent(&h.Object("Other").transform(), false);
         },
         {2, 0.5f, 6}},
        {"moved away and back between steps",
         [](SceneHarness& h) {
             engine::Transform& root = h.Object("Root").transform();
             root.SetPosition({0, 4, 0});
             // This step takes the collider up to the raised position, so going back to the start
             // is a real change that must be noticed too.
             h.Step();
             root.SetPosition({0, 0, 0});
         },
         {2, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps the changes from adding up.
        SceneHarness h(kNested);
        h.Step();
        c.change(h);
        h.Step();
        // The ray comes down through the expected x and z, so a box left in its old place sideways
        // is missed, and one at the wrong height fails the y check.
        glm::vec3 above = c.boxTop + glm::vec3(0, 10, 0);
        auto hit = Physics::Raycast(h.scene(), above, {0, -1, 0}, 100);
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->collider->gameObject().name, "Box") << c.what;
        EXPECT_NEAR(hit->point.y, c.boxTop.y, 1e-4f) << c.what;
    }
}

TEST(PhysicsQueries, DisabledCollidersAreLeftOut) {
    SceneHarness h(kRow);
    h.Object("Near").GetComponent<engine::Collider>()->SetEnabled(false);
    // No step runs in between: disabling shows in the very next query. Layer 0 leaves out the zone
    // and the middle box, so the far sphere is next.
    auto hit = Physics::Raycast(h.scene(), {0, 0, 0}, {1, 0, 0}, 100, LayerMask::Of(0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Far");
}

// The same kind of queries would hit the row if a physics world existed; without one they come
// back empty.
TEST(PhysicsQueries, FindNothingWithoutAWorld) {
    SceneHarness::Options options;
    options.installGame = false;
    SceneHarness h(kRow, options);
    EXPECT_FALSE(Physics::Raycast(h.scene(), {0, 0, 0}, {1, 0, 0}, 100));
    EXPECT_TRUE(Physics::OverlapSphere(h.scene(), {3, 0, 0}, 2).empty());
}

}  // namespace

// A floor, a step on it, a turned crate, a body whose child carries its box, a trigger, a box on
// layer 5 and a mesh plane, spread along +x.
constexpr const char* kBounds = R"({"objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "Size": [40, 1, 4]}]},
    {"name": "Step", "position": [-4, 0.1, 0], "components": [
        {"type": "BoxCollider", "Size": [1, 0.2, 1]}]},
    {"name": "Crate", "position": [0, 0.5, 0], "rotation": [0, 0, 45],
     "components": [{"type": "BoxCollider"}]},
    {"name": "Cart", "position": [4, 0.5, 0], "components": [
        {"type": "Rigidbody", "IsKinematic": true}],
     "children": [{"name": "Load", "position": [0, 0.25, 0], "components": [
        {"type": "BoxCollider", "Size": [1, 0.5, 1]}]}]},
    {"name": "Zone", "position": [8, 1, 0], "components": [
        {"type": "BoxCollider", "IsTrigger": true}]},
    {"name": "Other", "layer": 5, "position": [12, 1, 0], "components": [
        {"type": "BoxCollider"}]},
    {"name": "Plane", "position": [30, 1, 0], "components": [
        {"type": "MeshCollider", "Mesh": "primitive:plane"}]}]})";

// Each case sweeps a sphere of radius 0.3 down by 0.5, so it reaches 0.8 below its origin. From y
// = 2.2 that is 1.4, just enough to meet a top at 1.5 but far from the floor, so a left-out
// collider yields no result at all.
TEST(PhysicsQueries, SphereCastTopBoundsEveryHitOfTheSameCast) {
    SceneHarness h(kBounds);
    const engine::Scene& scene = h.scene();
    struct Case {
        const char* what;
        glm::vec3 origin;
        int layerMask;
        bool hitTriggers;
        float top;  // the expected top; NaN: nothing to meet
    };
    const float nothing = std::nanf("");
    // The mesh case expects infinity: a hit is possible there, but no finite top is promised.
    const float unbounded = std::numeric_limits<float>::infinity();
    // Turned by 45 degrees, the unit box stands on an edge: half its diagonal is about 0.707,
    // which puts the top at about 1.207.
    const float crateTop = 0.5f + std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {"open floor", {-8, 0.6f, 0}, LayerMask::kAll, false, 0},
        {"step on the floor", {-4, 0.6f, 0}, LayerMask::kAll, false, 0.2f},
        {"turned crate", {0, 1.6f, 0}, LayerMask::kAll, false, crateTop},
        {"box on a body's child", {4, 1.6f, 0}, LayerMask::kAll, false, 1},
        {"trigger left out", {8, 2.2f, 0}, LayerMask::kAll, false, nothing},
        {"trigger counted", {8, 2.2f, 0}, LayerMask::kAll, true, 1.5f},
        {"layer left out", {12, 2.2f, 0}, ~LayerMask::Of(5), false, nothing},
        {"layer counted", {12, 2.2f, 0}, LayerMask::kAll, false, 1.5f},
        {"mesh", {30, 1.6f, 0}, LayerMask::kAll, false, unbounded},
        {"above everything", {0, 9, 0}, LayerMask::kAll, true, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 down(0, -1, 0);
        auto top = Physics::SphereCastTop(scene, c.origin, 0.3f, down, 0.5f, c.layerMask,
                                          c.hitTriggers);
        auto hit = Physics::SphereCast(scene, c.origin, 0.3f, down, 0.5f, c.layerMask,
                                       c.hitTriggers);
        // NaN is unequal even to itself, so the marker has to be tested with isnan. Both queries
        // must agree that there is nothing to meet.
        if (std::isnan(c.top)) {
            EXPECT_FALSE(top);
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(top);
        // Bounds are a little larger than shapes (a box's collision margin is inside it).
        if (std::isinf(c.top)) {
            EXPECT_EQ(*top, c.top);
        } else {
            EXPECT_NEAR(*top, c.top, 0.05f);
        }
        // Every case hits something, no higher than the top up to the rounding of a hit
        // point onto the surface.
        ASSERT_TRUE(hit);
        // The rule that callers can rely on: a hit point lies no higher than the reported top.
        EXPECT_LE(hit->point.y, *top + 1e-3f);
    }
    // A radius of zero and a direction of zero length both give no result, although the crate
    // stands right at this x.
    EXPECT_FALSE(Physics::SphereCastTop(scene, {0, 1, 0}, 0, {0, -1, 0}, 1));
    EXPECT_FALSE(Physics::SphereCastTop(scene, {0, 1, 0}, 0.3f, {0, 0, 0}, 1));
}

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <functional>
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
    EXPECT_NEAR(solidOnly->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(solidOnly->normal.x, -1, 1e-4f);

    auto withTriggers = Physics::Raycast(scene, {0, 0, 0}, {1, 0, 0}, 100);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider->gameObject().name, "Zone");

    auto middle = Physics::Raycast(scene, {0, 0, 0}, {1, 0, 0}, 100, LayerMask::Of(8));
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->collider->gameObject().name, "Middle");
    EXPECT_FALSE(Physics::Raycast(scene, {0, 0, 0}, {1, 0, 0}, 2, LayerMask::Of(0)));
    EXPECT_FALSE(Physics::Raycast(scene, {0, 0, 0}, {0, 0, 0}, 10));
}

TEST(PhysicsQueries, RaycastAllListsHitsNearestFirst) {
    SceneHarness h(kRow);
    std::vector<std::string> names;
    for (const auto& hit : Physics::RaycastAll(h.scene(), {0, 0, 0}, {1, 0, 0}, 100))
        names.push_back(hit.collider->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Near", "Middle", "Far"}));
}

TEST(PhysicsQueries, LinecastSphereCastAndOverlapSphere) {
    SceneHarness h(kRow);
    const engine::Scene& scene = h.scene();
    auto line = Physics::Linecast(scene, {12, 0, 0}, {0, 0, 0}, ~LayerMask::Of(3));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->collider->gameObject().name, "Far");
    EXPECT_NEAR(line->point.x, 9.5f, 1e-3f);
    EXPECT_FALSE(Physics::Linecast(scene, {0, 2, 0}, {12, 2, 0}));

    // A sphere swept above the row just grazes nothing; a fatter one hits the near box.
    EXPECT_FALSE(Physics::SphereCast(scene, {0, 1.2f, 0}, 0.6f, {1, 0, 0}, 20, ~LayerMask::Of(3)));
    auto fat = Physics::SphereCast(scene, {0, 1.2f, 0}, 0.8f, {1, 0, 0}, 20, ~LayerMask::Of(3));
    ASSERT_TRUE(fat);
    EXPECT_EQ(fat->collider->gameObject().name, "Near");

    std::vector<std::string> names;
    for (engine::Collider* c : Physics::OverlapSphere(scene, {4.5f, 0, 0}, 1.2f))
        names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Middle"}));
}

TEST(PhysicsQueries, MovingAStaticColliderMovesWhatQueriesSee) {
    SceneHarness h(kRow);
    h.Object("Near").transform().SetPosition({3, 5, 0});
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
        glm::vec3 boxTop;
    };
    const std::vector<Case> cases = {
        {"root moved", [](SceneHarness& h) { h.Object("Root").transform().SetPosition({0, 3, 0}); },
         {2, 3.5f, 0}},
        {"middle turned",
         [](SceneHarness& h) { h.Object("Root/Arm").transform().SetEulerAngles({0, 90, 0}); },
         {0, 0.5f, -2}},
        {"hung under another root",
         [](SceneHarness& h) {
             h.Object("Root/Arm/Box").transform().SetParent(&h.Object("Other").transform(), false);
         },
         {2, 0.5f, 6}},
        {"moved away and back between steps",
         [](SceneHarness& h) {
             engine::Transform& root = h.Object("Root").transform();
             root.SetPosition({0, 4, 0});
             h.Step();
             root.SetPosition({0, 0, 0});
         },
         {2, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SceneHarness h(kNested);
        h.Step();
        c.change(h);
        h.Step();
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
    auto hit = Physics::Raycast(h.scene(), {0, 0, 0}, {1, 0, 0}, 100, LayerMask::Of(0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Far");
}

TEST(PhysicsQueries, FindNothingWithoutAWorld) {
    SceneHarness::Options options;
    options.installGame = false;
    SceneHarness h(kRow, options);
    EXPECT_FALSE(Physics::Raycast(h.scene(), {0, 0, 0}, {1, 0, 0}, 100));
    EXPECT_TRUE(Physics::OverlapSphere(h.scene(), {3, 0, 0}, 2).empty());
}

}  // namespace

/*
 * Checks that a transform's world pose and its world stamp follow each change made to the
 * transform itself or to an object above it. A table of changes runs against one four-object
 * scene: the pose of the deepest object is read once, one change is applied higher up, and then
 * the stamp is questioned before the pose is read again. The two plain tests cover the stamp
 * alone, both when it has to move and when it has to stay. Pose reads and stamp checks are
 * order-sensitive throughout, so keep the sequence when editing.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/SceneHarness.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::SceneHarness;

// Compares each axis with an absolute tolerance of 0.0001, because rotated poses carry rounding
// error. It suits the small coordinates used here, not large worlds.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

struct ChangeCase {
    std::string name;
    // Changes something above "Top/Middle/Leaf" after its world pose was read once.
    std::function<void(SceneHarness&)> change;
    glm::vec3 leafPosition;
    glm::vec3 leafScale;
};

// GoogleTest finds this overload by argument type and prints the case name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class WorldPoseCache : public testing::TestWithParam<ChangeCase> {};

TEST_P(WorldPoseCache, AChangeAboveReachesEveryDescendant) {
    SceneHarness h(R"({"objects": [
        {"name": "Top", "position": [1, 0, 0], "children": [
            {"name": "Middle", "position": [0, 2, 0], "children": [
                {"name": "Leaf", "position": [0, 0, 3]}]}]},
        {"name": "Other", "position": [10, 0, 0]}]})",
                   SceneHarness::EngineOnly());
    engine::Transform& leaf = h.Object("Top/Middle/Leaf").transform();
    ASSERT_TRUE(Near(leaf.position(), {1, 2, 3}));  // fills the cache
    // Taken after the read, so it stands for a filled cache. A change that only marks the cache
    // stale must still move it.
    const uint32_t stamp = leaf.worldStamp();
    GetParam().change(h);
    // These two checks come before the next position() call on purpose. If the stamp moved only
    // when a pose is recomputed, reading first would hide it.
    EXPECT_FALSE(leaf.WorldUnchangedSince(stamp));  // told before anything reads the pose
    EXPECT_NE(leaf.worldStamp(), stamp);
    EXPECT_TRUE(Near(leaf.position(), GetParam().leafPosition)) << leaf.position().x << ", "
                                                                << leaf.position().y << ", "
                                                                << leaf.position().z;
    EXPECT_TRUE(Near(leaf.lossyScale(), GetParam().leafScale));
    // Leaf's own origin maps to its world position, and that position maps back to zero, so both
    // directions are checked against the changed pose.
    EXPECT_TRUE(Near(leaf.TransformPoint({0, 0, 0}), GetParam().leafPosition));
    EXPECT_TRUE(Near(leaf.InverseTransformPoint(GetParam().leafPosition), {0, 0, 0}));
}

TEST(WorldStamp, MovesForEveryChangeEvenBeforeThePoseWasEverRead) {
    SceneHarness h(R"({"objects": [
        {"name": "Top", "children": [{"name": "Leaf", "position": [0, 0, 3]}]}]})",
                   SceneHarness::EngineOnly());
    // Leaf's world pose is not read anywhere in this test, so the stamp has to move without help
    // from a filled cache.
    engine::Transform& leaf = h.Object("Top/Leaf").transform();
    const uint32_t untouched = leaf.worldStamp();
    EXPECT_EQ(leaf.worldStamp(), untouched);
    h.Object("Top").transform().position();  // reading a pose changes nothing
    EXPECT_EQ(leaf.worldStamp(), untouched);
    EXPECT_TRUE(leaf.WorldUnchangedSince(untouched));
    leaf.SetLocalPosition({0, 0, 4});
    EXPECT_FALSE(leaf.WorldUnchangedSince(untouched));
    const uint32_t afterOwnMove = leaf.worldStamp();
    EXPECT_NE(afterOwnMove, untouched);
    h.Object("Top").transform().SetPosition({1, 0, 0});
    EXPECT_FALSE(leaf.WorldUnchangedSince(afterOwnMove));
    // A second move with no pose read in between: the stamp must not fall back to the value it had
    // before the first one.
    h.Object("Top").transform().SetPosition({2, 0, 0});
    EXPECT_NE(leaf.worldStamp(), afterOwnMove);
}

TEST(WorldStamp, StaysWhenThePoseAlreadyHeldIsWrittenAgain) {
    SceneHarness h(R"({"objects": [{"name": "Top", "position": [1, 2, 3], "children": [
        {"name": "Leaf", "position": [0, 0, 3]}]}]})",
                   SceneHarness::EngineOnly());
    engine::Transform& top = h.Object("Top").transform();
    engine::Transform& leaf = h.Object("Top/Leaf").transform();
    // The squares add up to 0.95, so this is not a unit quaternion. A setter that normalised its
    // input before comparing it with the raw value would see a change on each write.
    const glm::quat heldTurn(0.9f, 0.1f, 0.3f, 0.2f);  // as an animation poses it every frame
    leaf.SetLocalRotation(heldTurn);
    const uint32_t stamp = leaf.worldStamp();
    top.SetLocalPosition(top.localPosition());
    leaf.SetLocalRotation(heldTurn);
    leaf.SetLocalScale(leaf.localScale());
    EXPECT_TRUE(leaf.WorldUnchangedSince(stamp));
    EXPECT_EQ(leaf.worldStamp(), stamp);
    // Minus zero equals zero in an ordinary float comparison, and y and z stay the same, so only a
    // comparison of the bits notices this write.
    leaf.SetLocalPosition({-0.0f, 0, 3});  // a signed zero is a different value
    EXPECT_FALSE(leaf.WorldUnchangedSince(stamp));
    EXPECT_NE(leaf.worldStamp(), stamp);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorldPoseCache,
    testing::Values(
        ChangeCase{"TopMoves",
                   [](SceneHarness& h) { h.Object("Top").transform().SetPosition({5, 0, 0}); },
                   {5, 2, 3},
                   {1, 1, 1}},
        ChangeCase{"TopTurns",
                   [](SceneHarness& h) {
                       // Leaf sits at (0, 2, 3) from Top. A quarter turn about y carries z onto x,
                       // giving (3, 2, 0), and Top's own (1, 0, 0) makes it (4, 2, 0).
                       h.Object("Top").transform().SetEulerAngles({0, 90, 0});
                   },
                   {4, 2, 0},
                   {1, 1, 1}},
        ChangeCase{"MiddleScales",
                   [](SceneHarness& h) {
                       // Middle stays at (1, 2, 0) and doubles only what hangs below it: Leaf's
                       // offset of 3 along z becomes 6.
                       h.Object("Top/Middle").transform().SetLocalScale({2, 2, 2});
                   },
                   {1, 2, 6},
                   {2, 2, 2}},
        ChangeCase{"MiddleMovesToAnotherParent",
                   [](SceneHarness& h) {
                       // Passing false keeps Middle's local offset, so Leaf lands at (10, 0, 0) +
                       // (0, 2, 0) + (0, 0, 3).
                       h.Object("Top/Middle").transform().SetParent(
                           &h.Object("Other").transform(), false);
                   },
                   {10, 2, 3},
                   {1, 1, 1}},
        ChangeCase{"TopGoes",
                   [](SceneHarness& h) {
                       engine::GameObject& middle = h.Object("Top/Middle");
                       // Middle is detached before Top is destroyed, because the test body still
                       // holds a reference to Leaf and reads it afterwards. Without Top's (1, 0,
                       // 0), Leaf ends at (0, 2, 3).
                       middle.transform().SetParent(nullptr, false);
                       h.scene().Destroy(h.Object("Top"));
                       h.scene().FlushDestroyed();
                   },
                   {0, 2, 3},
                   {1, 1, 1}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

}  // namespace

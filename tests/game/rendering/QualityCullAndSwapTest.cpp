/*
 * Checks how a scene is thinned out according to the memory of the device. Small JSON scenes are
 * loaded through a harness that pretends to have a given number of megabytes, and the tests then
 * look up which objects are left. Destruction is deferred, so pending removals are flushed, or a
 * frame is stepped, before the scene is inspected. Further tests cover culling on request, the
 * order of culling and mesh batching, and a one-time change of the ambient light.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/frontend/QualitySetup.h"
#include "game/rendering/QualityCullObject.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::SceneHarness;

// One device size with the removals expected on it. The flags name the mark an object carries, so
// culledLow means that objects marked CullForLowMemory are gone.
struct TierCase {
    int memoryMb;
    bool culledLow, culledStandard, culledHigh;
};

SceneHarness::Options OnDevice(int memoryMb) {
    SceneHarness::Options options;
    options.memoryMb = memoryMb;
    return options;
}

// One object culled and one swapped per tier; a tier removes exactly its own.
constexpr const char* kMarked = R"({"objects": [
  {"name": "Simple", "active": false, "components": [{"type": "MeshRenderer", "mesh": "primitive:box"}]},
  {"name": "CullLow", "components": [{"type": "QualityCullObject", "CullForLowMemory": true}]},
  {"name": "CullStandard", "components": [{"type": "QualityCullObject", "CullForStandardMemory": true}]},
  {"name": "CullHigh", "components": [{"type": "QualityCullObject", "CullForHighMemory": true}]},
  {"name": "SwapLow", "components": [{"type": "BoxCollider"},
     {"type": "QualitySwapObject", "SwapObject": "Simple", "CullForLowMemory": true,
      "SwapObjectScale": [2, 2, 2]}],
   "children": [{"name": "Detail1"}, {"name": "Detail2"}]},
  {"name": "SwapHigh", "components": [{"type": "BoxCollider"},
     {"type": "QualitySwapObject", "SwapObject": "Simple", "CullForHighMemory": true}],
   "children": [{"name": "Detail1"}]}
]})";

class QualityCullTierTest : public testing::TestWithParam<TierCase> {};

// No frame is stepped here: culling and swapping must already have been requested while the
// harness loaded the scene, and the flush only completes the removals.
TEST_P(QualityCullTierTest, EachTierCullsAndSwapsOnlyWhatIsMarkedForIt) {
    const TierCase& tier = GetParam();
    SceneHarness harness(kMarked, OnDevice(tier.memoryMb));
    harness.scene().FlushDestroyed();
    EXPECT_EQ(harness.scene().FindByPath("CullLow") == nullptr, tier.culledLow);
    EXPECT_EQ(harness.scene().FindByPath("CullStandard") == nullptr, tier.culledStandard);
    EXPECT_EQ(harness.scene().FindByPath("CullHigh") == nullptr, tier.culledHigh);
    // A swap replaces the object's collider and detail children with a copy of Simple placed under
    // it, while the object itself stays. On a tier that doesn't match, the collider and children
    // stay and no copy appears.
    for (auto [path, swapped] : {std::pair{"SwapLow", tier.culledLow},
                                 std::pair{"SwapHigh", tier.culledHigh}}) {
        SCOPED_TRACE(path);
        engine::GameObject& object = harness.Object(path);
        EXPECT_EQ(object.GetComponent<engine::BoxCollider>() == nullptr, swapped);
        EXPECT_EQ(harness.scene().FindByPath(std::string(path) + "/Detail1") == nullptr, swapped);
        engine::GameObject* stand = harness.scene().FindByPath(std::string(path) + "/Simple");
        ASSERT_EQ(stand != nullptr, swapped);
        if (stand) {
            // Simple is inactive in the scene, so the copy has to be switched on to be seen.
            EXPECT_TRUE(stand->activeInHierarchy());
        }
    }
    // SwapLow began with two children, so a count of 1 shows that both details left and exactly
    // one copy came. The scale of 2 comes from SwapObjectScale; SwapHigh gives none, so it isn't
    // checked there.
    if (tier.culledLow) {
        EXPECT_EQ(harness.Object("SwapLow").transform().childCount(), 1);
        EXPECT_EQ(harness.Object("SwapLow/Simple").transform().localScale(), glm::vec3(2));
    }
}

// The values sit on both sides of each border: 1024 MB is still low, 1025 to 3071 is standard, and
// 3072 is already high. Each case sets one flag, because the tiers don't overlap.
INSTANTIATE_TEST_SUITE_P(Tiers, QualityCullTierTest,
                         testing::Values(TierCase{512, true, false, false},
                                         TierCase{1024, true, false, false},
                                         TierCase{1025, false, true, false},
                                         TierCase{3071, false, true, false},
                                         TierCase{3072, false, false, true}));

// A and B carry no tier mark, so their removal must come from the explicit call and not from the
// device's memory. Kept shows that objects without the component are spared.
TEST(QualityCullTest, QualitySetupCullsEveryCullObjectOnRequest) {
    SceneHarness harness(R"({"objects": [
      {"name": "Setup", "components": [{"type": "QualitySetup"}]},
      {"name": "A", "components": [{"type": "QualityCullObject"}]},
      {"name": "B", "components": [{"type": "QualityCullObject"}]},
      {"name": "Kept"}
    ]})");
    harness.Get<game::QualitySetup>("Setup").CullAllQualityCullObjects();
    harness.scene().FlushDestroyed();
    EXPECT_EQ(harness.scene().FindByPath("A"), nullptr);
    EXPECT_EQ(harness.scene().FindByPath("B"), nullptr);
    EXPECT_NE(harness.scene().FindByPath("Kept"), nullptr);
}

// Lamp is marked for low memory and 1024 MB is low, so it has to drop out before the batcher
// gathers meshes. Were it gathered first, its box would live on inside the merged mesh after the
// object had gone.
TEST(QualityCullTest, ObjectsCulledForTheDeviceAreNotMergedIntoTheBatch) {
    SceneHarness harness(R"({"objects": [
      {"name": "House", "components": [{"type": "MeshBatcher", "batchOnStart": true}], "children": [
        {"name": "Wall", "components": [{"type": "MeshRenderer", "mesh": "primitive:box", "materials": [{}]}]},
        {"name": "Lamp", "components": [{"type": "QualityCullObject", "CullForLowMemory": true},
          {"type": "MeshRenderer", "mesh": "primitive:box", "materials": [{}]}]}
      ]}]})",
                         OnDevice(1024));
    harness.Step();
    const auto& results = harness.Get<engine::MeshBatcher>("House").batchedResults;
    ASSERT_EQ(results.size(), 1u);
    // The expected count is taken from the primitive itself, so it stays right if the box mesh
    // changes. Wall alone gives one box of vertices; Wall and Lamp together would give two.
    const size_t boxVertices = engine::MakePrimitive(*engine::PrimitiveFromName("box")).positions.size();
    EXPECT_EQ(results[0]->GetComponent<engine::MeshRenderer>()->sharedMesh()->positions.size(),
              boxVertices);
}

TEST(SetAmbientTest, BrightensTheAmbientLightByHalfOnce) {
    SceneHarness harness(R"({"settings": {"ambient": 0.4}, "objects": [
      {"name": "Light", "components": [{"type": "SetAmbient"}]}]})");
    // Three frames tell a single change from a repeated one: 0.4 * 1.5 = 0.6, whereas a second
    // application would already give 0.9.
    harness.Step(3);
    EXPECT_FLOAT_EQ(harness.scene().settings()["ambient"].get<float>(), 0.6f);
}

}  // namespace

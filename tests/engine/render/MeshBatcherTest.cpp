/*
 * Verifies that a batcher merges the meshes of its children into few larger ones without changing
 * how they look. Scenes come from JSON, Batch is called on the object named Static, and the merged
 * meshes are read from batchedResults and compared with their sources. Because merging removes the
 * renderers from the source objects, source meshes and matrices are taken beforehand. Further
 * tests cover the vertex limit, merging on start and copying results between batchers of the same
 * name.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Mesh;
using engine::MeshBatcher;
using engine::MeshRenderer;
using testing_support::SceneHarness;

// Two boxes on light-map 0 (materials A, then A and B), one mirrored box on light-map 1 (B).
constexpr const char* kGroup = R"({"objects": [
  {"name": "Static", "position": [10, 0, 0], "components": [{"type": "MeshBatcher"}], "children": [
    {"name": "BoxA", "position": [1, 0, 0], "components": [
      {"type": "MeshRenderer", "mesh": "primitive:box", "lightmapIndex": 0,
       "lightmapScaleOffset": [0.5, 0.5, 0.25, 0], "materials": [{"name": "A", "color": "#FF0000"}]},
      {"type": "BoxCollider"}]},
    {"name": "BoxAB", "position": [0, 2, 0], "components": [
      {"type": "MeshRenderer", "mesh": "primitive:box", "lightmapIndex": 0,
       "materials": [{"name": "A", "color": "#FF0000"}, {"name": "B", "color": "#0000FF"}]}]},
    {"name": "Mirrored", "position": [0, 0, 3], "scale": [-1, 1, 1], "components": [
      {"type": "MeshRenderer", "mesh": "primitive:box", "lightmapIndex": 1,
       "materials": [{"name": "B", "color": "#0000FF"}]},
      {"type": "BoxCollider"}]}
  ]}
]})";

// Looks the batcher up by path, so scenes used with this helper must call its object Static.
MeshBatcher& Batcher(SceneHarness& harness) { return harness.Get<MeshBatcher>("Static"); }

// Dereferences without checking, so the result must still exist and carry a MeshRenderer with a
// mesh.
const Mesh& MergedMesh(const engine::Handle<engine::GameObject>& result) {
    return *result->GetComponent<MeshRenderer>()->sharedMesh();
}

TEST(MeshBatcherTest, MergesPerLightmapWithOneSubMeshPerMaterialAndKeepsColliders) {
    SceneHarness harness(kGroup);
    // Read before Batch, which removes BoxA's renderer and with it this way to reach the mesh.
    const size_t boxVertices = harness.Get<MeshRenderer>("Static/BoxA").sharedMesh()->positions.size();
    Batcher(harness).Batch();
    const auto& results = Batcher(harness).batchedResults;
    ASSERT_EQ(results.size(), 2u);
    // The name is built from the light-map index and the merged vertex count, which for light-map
    // 0 covers two boxes.
    EXPECT_EQ(results[0]->name, "MeshLightmapIndex_0_" + std::to_string(boxVertices * 2));
    EXPECT_EQ(results[1]->name, "MeshLightmapIndex_1_" + std::to_string(boxVertices));
    const Mesh& first = MergedMesh(results[0]);
    ASSERT_EQ(first.subMeshCount(), 2u);
    // BoxA's single sub-mesh and BoxAB's first go to A; only BoxAB's first sub-mesh exists.
    EXPECT_EQ(first.subMesh(0).indexCount, 2 * 36u);
    // BoxAB lists material B, but a box has just one sub-mesh, so nothing is drawn with B here.
    // The empty slot is kept all the same.
    EXPECT_EQ(first.subMesh(1).indexCount, 0u);
    // Bounds in the batcher's space: BoxA spans x 0.5..1.5, BoxAB reaches y 2.5.
    EXPECT_FLOAT_EQ(first.boundsMin().x, -0.5f);
    // The batcher stands at x = 10, so world coordinates would give 11.5. Staying in its own space
    // keeps the merged mesh in place when it is put under the batcher.
    EXPECT_FLOAT_EQ(first.boundsMax().x, 1.5f);
    EXPECT_FLOAT_EQ(first.boundsMax().y, 2.5f);
    EXPECT_EQ(first.lightmapUvs.size(), 0u);  // primitives carry no light-map coordinates
    const Mesh& second = MergedMesh(results[1]);
    // Sub-meshes follow the materials of the whole group, so B remains at index 1 even in a result
    // where A has no triangles.
    EXPECT_EQ(second.subMesh(0).indexCount, 0u);
    EXPECT_EQ(second.subMesh(1).indexCount, 36u);
    EXPECT_EQ(results[1]->GetComponent<MeshRenderer>()->lightmapIndex, 1);
    // The source object loses its renderer so that it is not drawn twice, but stays in the scene
    // with its collider for physics.
    EXPECT_EQ(harness.Object("Static/BoxA").GetComponent<MeshRenderer>(), nullptr);
    EXPECT_NE(harness.Object("Static/BoxA").GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NE(harness.Object("Static/Mirrored").GetComponent<engine::BoxCollider>(), nullptr);
}

TEST(MeshBatcherTest, MirroredSourcesKeepTheirTrianglesFacingOut) {
    SceneHarness harness(kGroup);
    // A full copy, taken while the renderer still exists.
    const Mesh source = *harness.Get<MeshRenderer>("Static/Mirrored").sharedMesh();
    Batcher(harness).Batch();
    const Mesh& merged = MergedMesh(Batcher(harness).batchedResults[1]);
    // Material B holds the mirrored box, the only mesh on light-map 1.
    const engine::SubMesh run = merged.subMesh(1);
    for (size_t i = 0; i < run.indexCount; i += 3) {
        const uint32_t* t = &merged.indices[run.firstIndex + i];
        // The cross product of two edges gives the side a triangle faces, which depends on the
        // order of its vertices. Scaling x by -1 reverses that side unless the merge also reverses
        // the order.
        glm::vec3 face = glm::cross(merged.positions[t[1]] - merged.positions[t[0]],
                                    merged.positions[t[2]] - merged.positions[t[0]]);
        // The triangle's centre relative to the box's centre points outwards. The box stands at
        // (0, 0, 3) in the batcher's space, so that offset is removed first.
        glm::vec3 outward = (merged.positions[t[0]] + merged.positions[t[1]] +
                             merged.positions[t[2]]) / 3.0f - glm::vec3(0, 0, 3);
        const uint32_t* s = &source.indices[i];
        glm::vec3 sourceFace = glm::cross(source.positions[s[1]] - source.positions[s[0]],
                                          source.positions[s[2]] - source.positions[s[0]]);
        glm::vec3 sourceOut = (source.positions[s[0]] + source.positions[s[1]] +
                               source.positions[s[2]]) / 3.0f;
        // Only the signs are compared, so the check holds for either winding convention, provided
        // merged and source triangles agree. Triangles are matched by index and must therefore
        // keep their order.
        EXPECT_EQ(glm::dot(face, outward) > 0, glm::dot(sourceFace, sourceOut) > 0) << i;
    }
}

TEST(MeshBatcherTest, NormalsTurnWithTheirObject) {
    SceneHarness harness(R"({"objects": [
      {"name": "Static", "components": [{"type": "MeshBatcher"}], "children": [
        {"name": "Tilted", "rotation": [0, 0, 90], "components": [
          {"type": "MeshRenderer", "mesh": "primitive:box", "materials": [{}]}]}
      ]}]})");
    const Mesh source = *harness.Get<MeshRenderer>("Static/Tilted").sharedMesh();
    // The batcher itself is neither moved nor turned, so the child's world matrix is also its
    // matrix in the batcher's space. Dropping to 3 by 3 leaves out the translation, which must not
    // affect normals.
    const glm::mat3 turn(harness.Object("Static/Tilted").transform().localToWorldMatrix());
    // Guards the test itself: a quarter turn moves the x axis by about 1.41, while a matrix that
    // failed to turn would let unrotated normals pass below.
    ASSERT_GT(glm::distance(turn * glm::vec3(1, 0, 0), glm::vec3(1, 0, 0)), 1.0f);
    Batcher(harness).Batch();
    const Mesh& merged = MergedMesh(Batcher(harness).batchedResults[0]);
    ASSERT_EQ(merged.normals.size(), source.normals.size());
    for (size_t i = 0; i < merged.normals.size(); ++i) {
        const glm::vec3 expected = turn * source.normals[i];
        EXPECT_NEAR(glm::distance(merged.normals[i], expected), 0, 1e-5f) << i;
    }
}

TEST(MeshBatcherTest, NormalsStayOfUnitLengthAndSquareToScaledSurfaces) {
    struct Case {
        const char* scale;
        // Printed when a check fails, to tell which scale was at fault.
        const char* why;
    };
    for (const Case& c : {Case{"[3, 3, 3]", "evenly scaled"}, Case{"[-2, 2, 2]", "mirrored evenly"},
                          Case{"[4, 1, 0.5]", "unevenly scaled"}}) {
        SceneHarness harness(std::string(R"({"objects": [
          {"name": "Static", "components": [{"type": "MeshBatcher"}], "children": [
            {"name": "Piece", "rotation": [30, 45, 0], "scale": )") + c.scale + R"(, "components": [
              {"type": "MeshRenderer", "mesh": "primitive:sphere", "materials": [{}]}]}
          ]}]})");
        const Mesh source = *harness.Get<MeshRenderer>("Static/Piece").sharedMesh();
        const glm::mat3 toWorld(harness.Object("Static/Piece").transform().localToWorldMatrix());
        // Normals need the inverse transpose to remain perpendicular to a stretched surface. For a
        // scale of (4, 1, 0.5) the factors are (0.25, 1, 2), so a normal along (1, 1, 0) leans to
        // (0.25, 1, 0) and not to (4, 1, 0).
        const glm::mat3 square = glm::transpose(glm::inverse(toWorld));
        Batcher(harness).Batch();
        const Mesh& merged = MergedMesh(Batcher(harness).batchedResults[0]);
        ASSERT_EQ(merged.normals.size(), source.normals.size()) << c.why;
        for (size_t i = 0; i < merged.normals.size(); ++i) {
            // Scaling also changes the length, a uniform 3 shrinking it to a third, so the result
            // is brought back to 1.
            const glm::vec3 expected = glm::normalize(square * source.normals[i]);
            EXPECT_NEAR(glm::distance(merged.normals[i], expected), 0, 1e-5f) << c.why << " " << i;
        }
    }
}

TEST(MeshBatcherTest, SplitsBeforeAMergedMeshWouldPass65000Vertices) {
    SceneHarness harness(R"({"objects": [
      {"name": "Static", "components": [{"type": "MeshBatcher"}], "children": [
        {"name": "P1", "components": [{"type": "MeshRenderer", "lightmapIndex": 0, "materials": [{}]}]},
        {"name": "P2", "components": [{"type": "MeshRenderer", "lightmapIndex": 0, "materials": [{}]}]},
        {"name": "P3", "components": [{"type": "MeshRenderer", "lightmapIndex": 0, "materials": [{}]}]}
      ]}]})");
    auto big = std::make_shared<Mesh>();
    // Two such meshes make 60000 vertices and fit. A third would make 90000, so it has to open a
    // new merged mesh. Their positions do not matter, only their number.
    big->positions.assign(30000, glm::vec3(0));
    big->indices = {0, 1, 2};
    for (const char* part : {"Static/P1", "Static/P2", "Static/P3"})
        harness.Get<MeshRenderer>(part).SetMesh(big);
    Batcher(harness).Batch();
    const auto& results = Batcher(harness).batchedResults;
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->name, "MeshLightmapIndex_0_60000");
    EXPECT_EQ(results[1]->name, "MeshLightmapIndex_0_30000");
    EXPECT_EQ(MergedMesh(results[0]).positions.size(), 60000u);
    // Indices count from the start of their own merged mesh. Had the offset of the first one been
    // carried over, these would begin at 60000.
    EXPECT_EQ(MergedMesh(results[1]).indices, (std::vector<uint32_t>{0, 1, 2}));
    // Vertices without colours of their own merge as opaque white.
    EXPECT_EQ(MergedMesh(results[1]).colors.at(0), glm::vec4(1));
}

TEST(MeshBatcherTest, StartsMergingOnlyWhenAskedAndOnce) {
    SceneHarness harness(R"({"objects": [
      {"name": "Static", "components": [{"type": "MeshBatcher", "batchOnStart": true}], "children": [
        {"name": "Box", "components": [{"type": "MeshRenderer", "mesh": "primitive:box", "materials": [{}]}]}
      ]},
      {"name": "Idle", "components": [{"type": "MeshBatcher"}], "children": [
        {"name": "Box", "components": [{"type": "MeshRenderer", "mesh": "primitive:box", "materials": [{}]}]}
      ]}]})");
    // One step is enough for the batcher with batchOnStart to merge, while Idle must keep its
    // renderers until Batch is called.
    harness.Step();
    EXPECT_EQ(Batcher(harness).batchedResults.size(), 1u);
    EXPECT_EQ(harness.Get<MeshBatcher>("Idle").batchedResults.size(), 0u);
    EXPECT_NE(harness.Object("Idle/Box").GetComponent<MeshRenderer>(), nullptr);
}

TEST(MeshBatcherTest, DuplicateBatchCopiesTheResultsOfABatcherOfTheSameName) {
    SceneHarness harness(R"({"objects": [
      {"name": "Shelf", "components": [{"type": "MeshBatcher"}], "children": [
        {"name": "Box", "components": [{"type": "MeshRenderer", "mesh": "primitive:box", "materials": [{}]}]}
      ]},
      {"name": "Shelf", "position": [5, 0, 0], "components": [{"type": "MeshBatcher"}]},
      {"name": "Other", "components": [{"type": "MeshBatcher"}]}
    ]})");
    // Two objects share the name Shelf, so a lookup by name could not tell them apart. The indices
    // below rely on batchers being found in the order the scene lists them.
    std::vector<MeshBatcher*> batchers = harness.scene().FindObjectsOfType<MeshBatcher>();
    ASSERT_EQ(batchers.size(), 3u);
    // Its namesake has not merged anything yet, so there is nothing to copy and the call reports
    // failure.
    EXPECT_FALSE(batchers[1]->DuplicateBatch());
    batchers[0]->Batch();
    ASSERT_TRUE(batchers[1]->DuplicateBatch());
    // No other batcher is called Other, so results existing elsewhere in the scene do not count.
    EXPECT_FALSE(batchers[2]->DuplicateBatch());
    engine::Transform& copy = batchers[1]->transform();
    ASSERT_EQ(copy.childCount(), 1);
    // The copy stands at the second shelf's own position and not at that of the original.
    EXPECT_EQ(copy.GetChild(0)->position(), glm::vec3(5, 0, 0));
    // The pointers themselves are equal, so the copy shares the merged mesh instead of duplicating
    // its vertices.
    EXPECT_EQ(copy.GetChild(0)->gameObject().GetComponent<MeshRenderer>()->sharedMesh(),
              batchers[0]->batchedResults[0]->GetComponent<MeshRenderer>()->sharedMesh());
    // Copies become children only. The list stays reserved for what a batcher has merged itself.
    EXPECT_TRUE(batchers[1]->batchedResults.empty());
}

}  // namespace

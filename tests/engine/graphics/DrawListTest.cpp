#include "engine/graphics/DrawList.h"
#include "engine/graphics/FramePlan.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace {

using engine::Color;
using engine::DrawItem;
using engine::Mesh;

// A mesh of one triangle per sub-mesh over the given number of vertices (lying on the x axis).
std::shared_ptr<Mesh> Triangles(size_t vertices, size_t parts = 1) {
    auto mesh = std::make_shared<Mesh>();
    for (size_t i = 0; i < vertices; ++i) mesh->positions.push_back({float(i), 0, 0});
    for (size_t part = 0; part < parts; ++part) {
        mesh->subMeshes.push_back({mesh->indices.size(), 3});
        mesh->indices.insert(mesh->indices.end(), {0, 1, 2});
    }
    return mesh;
}

constexpr size_t kLarge = 5000;  // kept on the device rather than streamed

TEST(DrawList, LargeOpaqueMeshesDrawAsInstancesAndSeeThroughOnesBackToFront) {
    auto box = Triangles(kLarge);
    auto ball = Triangles(kLarge);
    Color red{1, 0, 0, 1};
    Color blue{0, 0, 1, 1};
    Color glass{1, 1, 1, 0.5f};
    Color smoke{0.2f, 0.2f, 0.2f, 0.3f};
    std::vector<DrawItem> items = {
        {box, {}, red, true, 5},  {ball, {}, red, true, 1},   {box, {}, glass, true, 2},
        {box, {}, red, true, 3},  {box, {}, blue, true, 4},   {box, {}, glass, true, 9},
        {ball, {}, red, true, 2}, {ball, {}, glass, true, 5}, {box, {}, smoke, true, 8},
    };
    engine::FramePlan plan;
    engine::PlanFrame(items, plan);
    // Opaque: the three boxes in one call whatever their colours (each instance carries its
    // own), the two balls in another, each front to back. See-through, far first: the boxes at 9
    // and 8 share one call, then the ball at 5 and the box at 2 on their own, since merging
    // across the ball would break the back-to-front order.
    ASSERT_EQ(plan.opaque.size(), 2u);
    for (const engine::DrawStep& step : plan.opaque)
        for (size_t i = step.first + 1; i < step.first + step.instances; ++i)
            EXPECT_LE(items[i - 1].depth, items[i].depth);
    std::vector<size_t> instances;
    for (const engine::DrawStep& step : plan.opaque) instances.push_back(step.instances);
    std::sort(instances.begin(), instances.end());
    EXPECT_EQ(instances, (std::vector<size_t>{2, 3}));
    std::vector<float> clearDepths;
    for (size_t i = 5; i < items.size(); ++i) clearDepths.push_back(items[i].depth);
    EXPECT_EQ(clearDepths, (std::vector<float>{9, 8, 5, 2}));
    ASSERT_EQ(plan.seeThrough.size(), 3u);
    EXPECT_EQ(plan.seeThrough[0].first, 5u);
    EXPECT_EQ(plan.seeThrough[0].instances, 2u);
    EXPECT_EQ(plan.seeThrough[1].instances, 1u);
    EXPECT_EQ(plan.seeThrough[2].instances, 1u);
    EXPECT_EQ(plan.shadows.size(), 2u);
}

TEST(DrawList, SmallMeshesShareOneCallPerPassAndAMergedMeshOneShadowCall) {
    auto cup = Triangles(3);
    auto spoon = Triangles(4);
    auto merged = Triangles(kLarge, 3);
    glm::mat4 aside = glm::translate(glm::mat4(1), glm::vec3(0, 0, 10));
    Color red{1, 0, 0, 1};
    Color mist{1, 1, 1, 0.4f};
    std::vector<DrawItem> items = {
        {cup, aside, red, true, 1},
        {spoon, {}, red, true, 2},
        {spoon, {}, red, false, 3},  // casts no shadow
        {merged, {}, red, true, 4, false, 0},
        {merged, {}, red, true, 4, false, 1},
        {merged, {}, red, true, 4, false, 2},
        {cup, {}, mist, true, 9},
        {merged, {}, mist, true, 6},
        {spoon, {}, mist, true, 3},
        {cup, {}, mist, true, 2},
    };
    engine::FramePlan plan;
    engine::PlanFrame(items, plan);
    // Opaque: one call per material of the merged mesh and one for all the small meshes.
    ASSERT_EQ(plan.opaque.size(), 4u);
    EXPECT_TRUE(plan.opaque.back().streamed);
    EXPECT_EQ(plan.opaque.back().indexCount, 9u);
    // Shadows: the two small casters first in the stream, and the merged mesh whole in one call.
    ASSERT_EQ(plan.shadows.size(), 2u);
    EXPECT_TRUE(plan.shadows[0].streamed);
    EXPECT_EQ(plan.shadows[0].firstIndex, 0u);
    EXPECT_EQ(plan.shadows[0].indexCount, 6u);
    EXPECT_EQ(plan.shadows[1].instances, 1u);
    EXPECT_EQ(plan.shadows[1].firstIndex, 0u);
    EXPECT_EQ(plan.shadows[1].indexCount, 9u);
    EXPECT_EQ(plan.streamedCastersMax.z, 10.0f);
    // See-through: the far cup, the merged mesh, then the spoon and the near cup in one call.
    ASSERT_EQ(plan.seeThrough.size(), 3u);
    EXPECT_TRUE(plan.seeThrough[0].streamed);
    EXPECT_FALSE(plan.seeThrough[1].streamed);
    EXPECT_EQ(plan.seeThrough[2].indexCount, 6u);
    EXPECT_EQ(plan.callCount(), 9u);
    // Streamed vertices are in world space and carry their material's colour.
    const engine::DrawVertex& far = plan.stream.vertices()[plan.stream.indices()[9]];
    EXPECT_EQ(far.color, glm::vec4(1, 1, 1, 0.4f));
}

TEST(DrawList, ShadowMatrixKeepsTheWholeBoxInsideTheLightVolume) {
    glm::vec3 low(-4, 0, -3);
    glm::vec3 high(6, 3, 5);
    glm::mat4 light = engine::ShadowMatrix(glm::vec3(0.3f, -1, 0.2f), low, high);
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                    (corner & 4) ? high.z : low.z);
        glm::vec4 clip = light * glm::vec4(p, 1);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(clip[axis] / clip.w, -1.0f);
            EXPECT_LE(clip[axis] / clip.w, 1.0f);
        }
    }
}

}  // namespace

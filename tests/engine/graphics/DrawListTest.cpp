#include "engine/graphics/DrawList.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::DrawItem;

TEST(DrawList, OpaqueItemsBatchByMeshAndColourAndSeeThroughOnesDrawBackToFront) {
    engine::Mesh box;
    engine::Mesh ball;
    Color red{1, 0, 0, 1};
    Color blue{0, 0, 1, 1};
    Color glass{1, 1, 1, 0.5f};
    std::vector<DrawItem> items = {
        {&box, {}, red, true, 5},  {&ball, {}, red, true, 1}, {&box, {}, glass, true, 2},
        {&box, {}, red, true, 3},  {&box, {}, blue, true, 4}, {&box, {}, glass, true, 9},
        {&ball, {}, red, true, 2},
    };
    engine::SortForDrawing(items);
    std::vector<engine::DrawBatch> batches = engine::BatchDrawCalls(items);
    // Opaque: two red boxes, one blue box, two red balls (3 batches); then 2 glass boxes, far
    // first.
    ASSERT_EQ(batches.size(), 5u);
    size_t opaqueBatches = 0;
    for (const auto& batch : batches)
        if (items[batch.first].color.a == 1) ++opaqueBatches;
    EXPECT_EQ(opaqueBatches, 3u);
    EXPECT_EQ(items[5].depth, 9);
    EXPECT_EQ(items[6].depth, 2);
    for (const auto& batch : batches)
        for (size_t i = batch.first + 1; i < batch.first + batch.count; ++i)
            EXPECT_LE(items[i - 1].depth, items[i].depth);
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

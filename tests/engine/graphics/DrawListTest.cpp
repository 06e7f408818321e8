#include "engine/graphics/DrawList.h"

#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::DrawItem;

TEST(DrawList, OpaqueItemsBatchByMeshAndColourAndSeeThroughOnesDrawBackToFront) {
    auto box = std::make_shared<engine::Mesh>();
    auto ball = std::make_shared<engine::Mesh>();
    Color red{1, 0, 0, 1};
    Color blue{0, 0, 1, 1};
    Color glass{1, 1, 1, 0.5f};
    Color smoke{0.2f, 0.2f, 0.2f, 0.3f};
    std::vector<DrawItem> items = {
        {box, {}, red, true, 5},  {ball, {}, red, true, 1},   {box, {}, glass, true, 2},
        {box, {}, red, true, 3},  {box, {}, blue, true, 4},   {box, {}, glass, true, 9},
        {ball, {}, red, true, 2}, {ball, {}, glass, true, 5}, {box, {}, smoke, true, 8},
    };
    engine::SortForDrawing(items);
    std::vector<engine::DrawBatch> batches = engine::BatchDrawCalls(items);
    // Opaque: two red boxes, one blue box, two red balls (3 batches). See-through, far first:
    // the boxes at 9 and 8 share one batch, then the ball at 5 and the box at 2 on their own,
    // since merging across the ball would break the back-to-front order.
    ASSERT_EQ(batches.size(), 6u);
    size_t opaqueBatches = 0;
    for (const auto& batch : batches)
        if (items[batch.first].color.a == 1) {
            ++opaqueBatches;
            for (size_t i = batch.first + 1; i < batch.first + batch.count; ++i)
                EXPECT_LE(items[i - 1].depth, items[i].depth);
        }
    EXPECT_EQ(opaqueBatches, 3u);
    std::vector<float> clearDepths;
    for (size_t i = 5; i < items.size(); ++i) clearDepths.push_back(items[i].depth);
    EXPECT_EQ(clearDepths, (std::vector<float>{9, 8, 5, 2}));
    EXPECT_EQ(batches[3].first, 5u);
    EXPECT_EQ(batches[3].count, 2u);
    EXPECT_EQ(batches[4].count, 1u);
    EXPECT_EQ(batches[5].count, 1u);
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

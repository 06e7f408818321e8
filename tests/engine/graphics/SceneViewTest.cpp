/*
 * Tests two stages of drawing effects: building a camera-facing strip from points, and gathering a
 * scene's effects into one view. The first calls the ribbon builder directly and measures its
 * vertices. The second steps a scene described in JSON, then collects its view and tells the line,
 * trail and particle items apart by their colours.
 */
#include "engine/graphics/RibbonMesh.h"
#include "engine/graphics/SceneView.h"

#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneHarness;

TEST(RibbonMesh, AStripThroughPointsFacesTheCameraAndHasItsWidths) {
    std::vector<glm::vec3> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    glm::vec3 camera(1, 0, 10);
    engine::Mesh ribbon = engine::MakeRibbon(
        points, [](float share) { return 0.2f + 0.2f * share; }, camera);
    // Each of the three points gives two vertices, and each of the two spans between them gives
    // two triangles.
    ASSERT_EQ(ribbon.positions.size(), 6u);
    EXPECT_EQ(ribbon.triangleCount(), 4u);
    // Seen from +Z the strip spreads along Y: 0.2 wide at the start, 0.4 at the end.
    EXPECT_NEAR(glm::distance(ribbon.positions[0], ribbon.positions[1]), 0.2f, 1e-5f);
    // The width function gets 1 at the last point: 0.2 + 0.2 * 1 = 0.4.
    EXPECT_NEAR(glm::distance(ribbon.positions[4], ribbon.positions[5]), 0.4f, 1e-5f);
    for (const glm::vec3& p : ribbon.positions) EXPECT_NEAR(p.z, 0, 1e-5f);
    for (uint32_t i : ribbon.indices) ASSERT_LT(i, ribbon.positions.size());

    auto width = [](float) { return 0.1f; };
    // A single point, or two that coincide, leave the strip without a direction, so the result has
    // no triangles.
    EXPECT_TRUE(engine::MakeRibbon({{0, 0, 0}}, width, camera).indices.empty());
    EXPECT_TRUE(engine::MakeRibbon({{1, 1, 1}, {1, 1, 1}}, width, camera).indices.empty());
}

TEST(SceneView, LinesTrailsParticlesAndShowingFiltersAreGathered) {
    SceneHarness h(R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera"},
                        {"type": "CameraFilter", "effect": "Tint", "intensity": 0.5,
                         "tint": [0, 0, 0, 1]},
                        {"type": "CameraFilter", "effect": "Drunk", "enabled": false}]},
        {"name": "Leash", "components": [{"type": "LineRenderer", "positions": [[0, 0, 0], [0, 2, 0]],
                                          "color": [1, 0, 0, 1]}]},
        {"name": "Comet", "components": [{"type": "TrailRenderer", "minVertexDistance": 0.05,
                                          "color": [0, 1, 0, 0.5]}]},
        {"name": "Sparks", "components": [{"type": "ParticleSystem", "emissionRate": 50,
                                           "startColor": [0, 0, 1, 1]}]}
    ]})",
                   SceneHarness::EngineOnly());
    for (int frame = 0; frame < 10; ++frame) {
        // Each move of 0.1 exceeds the trail's minVertexDistance of 0.05, so the trail has a path
        // to draw.
        h.Object("Comet").transform().SetPosition(
            glm::vec3(0.1f * static_cast<float>(frame), 0, 0));
        h.Step();
    }
    engine::SceneView view = engine::CollectSceneView(h.scene());
    // The Drunk filter is disabled, so Tint alone is collected.
    ASSERT_EQ(view.settings.filters.size(), 1u);
    EXPECT_EQ(view.settings.filters[0].effect, engine::FilterEffect::Tint);
    EXPECT_FLOAT_EQ(view.settings.filters[0].intensity, 0.5f);
    int lines = 0, trails = 0, particles = 0;
    for (const engine::DrawItem& item : view.items) {
        EXPECT_TRUE(item.unlit);
        EXPECT_FALSE(item.castsShadows);
        ASSERT_TRUE(item.mesh);
        glm::vec3 rgb(item.color.r, item.color.g, item.color.b);
        // Each comparison adds 0 or 1. Alpha is left out, so the half-transparent trail still
        // counts as green.
        lines += rgb == glm::vec3(1, 0, 0);
        trails += rgb == glm::vec3(0, 1, 0);
        particles += rgb == glm::vec3(0, 0, 1);
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(trails, 1);
    EXPECT_GT(particles, 0);
}

}  // namespace

/*
 * Covers loading pictures, choosing an atlas grid and combining the textures of several renderers
 * into one atlas. The combining test gives its quads plain textures of known red values, then
 * reads the atlas pixels and the changed texture coordinates to see which cell each object was
 * sent to.
 */
#include "engine/render/CombineMeshesAndTextures.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureFile.h"
#include "engine/data/Resources.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::MeshRenderer;
using engine::Texture;
using testing_support::SceneHarness;

// Pixels are stored as three bytes each, so stepping by 3 from index 0 touches just the red
// channel.
std::shared_ptr<const Texture> Plain(uint8_t red) {
    auto texture = std::make_shared<Texture>(Texture::Blank(4, 4));
    for (size_t i = 0; i < texture->pixels.size(); i += 3) texture->pixels[i] = red;
    return texture;
}

uint8_t RedAt(const Texture& texture, int x, int y) {
    // Rows follow one another without padding. In an 8 wide texture, (1, 5) is pixel 5 * 8 + 1 =
    // 41, whose red byte is at 123.
    return texture.pixels[(static_cast<size_t>(y) * texture.width + x) * 3];
}

TEST(TextureAtlasTest, CellsPerSideGrowWithTheNumberOfPictures) {
    // The side is the smallest power of two whose square holds all pictures: 5 do not fit in 2 *
    // 2, so they get 4 * 4. The largest grid is 8 * 8, so 65 pictures yield 0.
    const std::pair<size_t, int> cases[] = {{1, 1}, {2, 2}, {4, 2}, {5, 4}, {16, 4},
                                            {17, 8}, {64, 8}, {65, 0}};
    for (auto [pictures, cells] : cases) EXPECT_EQ(engine::AtlasCellsPerSide(pictures), cells) << pictures;
}

TEST(TextureFileTest, ReadsPicturesAndNamesTheFileThatIsMissingOrNotAPicture) {
    engine::Resources resources(DRAVENTA_CONTENT_DIR);
    std::string problem;
    auto icon = engine::LoadTexture(resources, "icons/sound_on.png", &problem);
    ASSERT_TRUE(icon) << problem;
    EXPECT_EQ(icon->pixels.size(), static_cast<size_t>(icon->width) * icon->height * 3);
    EXPECT_FALSE(engine::LoadTexture(resources, "icons/none.png", &problem));
    EXPECT_NE(problem.find("icons/none.png"), std::string::npos);
    // The path leads to something other than a picture, and the message must name this file rather
    // than the one that failed before it.
    EXPECT_FALSE(engine::LoadTexture(resources, "scenes/Game.json", &problem));
    EXPECT_NE(problem.find("scenes/Game.json"), std::string::npos);
}

TEST(CombineMeshesAndTexturesTest, SharedTexturesShareTheirCellAndCoordinatesMoveIntoIt) {
    // The combiner starts inactive so that the images can be assigned before it runs. Activating
    // it and stepping once does the combining.
    SceneHarness harness(R"({"objects": [
      {"name": "One", "components": [{"type": "MeshRenderer", "mesh": "primitive:quad", "materials": [{"name": "m"}]}]},
      {"name": "Two", "components": [{"type": "MeshRenderer", "mesh": "primitive:quad", "materials": [{}]}]},
      {"name": "Three", "components": [{"type": "MeshRenderer", "mesh": "primitive:quad", "materials": [{}]}]},
      {"name": "Combiner", "active": false, "components": [{"type": "CombineMeshesAndTextures",
        "objectsToCombine": ["One", "Two", "Three"]}]}
    ]})");
    auto a = Plain(200);
    auto b = Plain(90);
    harness.Get<MeshRenderer>("One").material().image = a;
    harness.Get<MeshRenderer>("Two").material().image = a;
    harness.Get<MeshRenderer>("Three").material().image = b;
    // Copied by value before combining, since the renderer's coordinates change afterwards. The
    // three objects use the same quad, so it serves as the starting point for each.
    const glm::vec2 firstUv = harness.Get<MeshRenderer>("Three").sharedMesh()->uvs.at(0);
    harness.Object("Combiner").SetActive(true);
    harness.Step();
    const auto& atlas = harness.Get<MeshRenderer>("One").material().image;
    ASSERT_TRUE(atlas);
    // Three objects need a grid of 2 cells per side, and each cell is as large as a 4 pixel
    // texture, so 2 * 4 = 8.
    EXPECT_EQ(atlas->width, 8);
    EXPECT_EQ(atlas->height, 8);
    EXPECT_TRUE(atlas->mipmaps);
    EXPECT_EQ(RedAt(*atlas, 1, 1), 200);  // A at column 0, row 0
    EXPECT_EQ(RedAt(*atlas, 5, 1), 0);    // the middle object's cell stays empty
    EXPECT_EQ(RedAt(*atlas, 1, 5), 90);   // B at column 0, row 1 (by the third object's index)
    EXPECT_EQ(harness.Get<MeshRenderer>("Three").material().image, atlas);
    // Two was declared without a material name and now has the name of the first object's
    // material.
    EXPECT_EQ(harness.Get<MeshRenderer>("Two").material().name, "m");
    const glm::vec2 moved = harness.Get<MeshRenderer>("Three").sharedMesh()->uvs.at(0);
    // Three sits in column 0, row 1 of a 2 by 2 grid, so u becomes (0 + u) / 2 and v becomes (1 +
    // v) / 2.
    EXPECT_FLOAT_EQ(moved.x, firstUv.x / 2);
    EXPECT_FLOAT_EQ(moved.y, (1 + firstUv.y) / 2);
    const glm::vec2 middle = harness.Get<MeshRenderer>("Two").sharedMesh()->uvs.at(0);
    // Two shares the texture of One, so its coordinates point into row 0 and not into the empty
    // cell its own index would give.
    EXPECT_FLOAT_EQ(middle.y, firstUv.y / 2);
}

}  // namespace

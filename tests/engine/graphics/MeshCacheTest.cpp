/*
 * Checks how a cache of device copies follows the lifetime of shared meshes. A recorder takes the
 * place of the device: its upload callback numbers the copies from 1, and its release callback
 * notes the number of each copy handed back. The tests can thus tell a reused copy from a fresh
 * one, and see which copy an eviction or a clear gave up.
 */
#include "engine/graphics/MeshCache.h"

#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A stand-in for a device copy: which upload made it and how many triangles it holds.
struct FakeCopy {
    int serial = 0;
    size_t triangles = 0;
};

struct Recorder {
    int uploads = 0;
    std::vector<int> released;
    // Both callbacks capture this, so a Recorder must not be copied or moved; the tests keep it as
    // a local.
    engine::MeshCache<FakeCopy> cache{[this](const engine::Mesh& mesh) {
                                          return FakeCopy{++uploads, mesh.triangleCount()};
                                      },
                                      [this](FakeCopy& copy) { released.push_back(copy.serial); }};
};

std::shared_ptr<const engine::Mesh> Primitive(engine::PrimitiveShape shape) {
    return std::make_shared<engine::Mesh>(engine::MakePrimitive(shape));
}

TEST(MeshCache, UploadsEachLiveMeshOnceAndFreesCopiesOfFreedMeshes) {
    Recorder r;
    auto box = Primitive(engine::PrimitiveShape::Box);
    auto ball = Primitive(engine::PrimitiveShape::Sphere);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(r.cache.Get(box).serial, 1);
        EXPECT_EQ(r.cache.Get(ball).serial, 2);
        EXPECT_EQ(r.cache.EvictFreed(), 0u);
    }
    ball.reset();
    EXPECT_EQ(r.cache.EvictFreed(), 1u);
    EXPECT_EQ(r.released, std::vector<int>{2});
    EXPECT_EQ(r.cache.size(), 1u);
    EXPECT_EQ(r.uploads, 2);
}

TEST(MeshCache, AMeshAtAReusedAddressNeverDrawsTheOldGeometry) {
    Recorder r;
    // Two owners of storage at one address play a freed mesh and the new one that took its place.
    engine::Mesh storage = engine::MakePrimitive(engine::PrimitiveShape::Box);
    // The pointer owns the int but points at storage, so resetting it ends the ownership while the
    // mesh's address stays valid for the next owner.
    auto first = std::shared_ptr<const engine::Mesh>(std::make_shared<int>(), &storage);
    EXPECT_EQ(r.cache.Get(first).triangles, 12u);
    first.reset();
    storage = engine::MakePrimitive(engine::PrimitiveShape::Quad);
    auto second = std::shared_ptr<const engine::Mesh>(std::make_shared<int>(), &storage);
    FakeCopy copy = r.cache.Get(second);
    EXPECT_EQ(copy.serial, 2);
    EXPECT_EQ(copy.triangles, 2u);
    // Get itself released copy 1, as EvictFreed is not called here.
    EXPECT_EQ(r.released, std::vector<int>{1});
    EXPECT_EQ(r.cache.size(), 1u);
}

TEST(MeshCache, ClearingFreesEveryCopy) {
    Recorder r;
    auto box = Primitive(engine::PrimitiveShape::Box);
    auto quad = Primitive(engine::PrimitiveShape::Quad);
    r.cache.Get(box);
    r.cache.Get(quad);
    r.cache.Clear();
    EXPECT_EQ(r.released.size(), 2u);
    EXPECT_EQ(r.cache.size(), 0u);
}

}  // namespace

/*
 * Tests that a navigation mesh baked to a file takes the place of building one, and that an
 * unusable file leads back to building. A room is started without a file, its mesh is baked to
 * bytes, and those bytes, intact or damaged, are written where the next start of the same room
 * looks for them. The paths of both rooms are then compared, and the log shows whether the file
 * was refused. Each log capture begins after the first start, so it covers the second one alone.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBakeFile.h"
#include "engine/navigation/NavigationWorld.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing_support::SceneHarness;

using Bytes = std::vector<unsigned char>;

// A walkable floor split by a wall, so that paths have corners.
constexpr const char* kRoom = R"({"settings": {"navigation": {"cellSize": 0.2}}, "objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "Size": [20, 1, 20], "Walkable": true}]},
    {"name": "Wall", "position": [0, 1, 0], "components": [
        {"type": "BoxCollider", "Size": [1, 2, 12]}]}]})";

// A room in its own content folder, whose baked mesh file the tests write.
struct BakedRoom {
    // Must stay ahead of file, whose initial value is built from this folder's path.
    testing_support::TempDir content;
    std::filesystem::path file = content.Path() / "navmesh" / "Test.navmesh";

    // Each call loads the room anew, so a file written between two calls affects the later one
    // only.
    std::unique_ptr<SceneHarness> Start() const {
        SceneHarness::Options options;
        options.contentRoot = content.Path().string();
        return std::make_unique<SceneHarness>(kRoom, options);
    }
    void Write(const Bytes& bytes) const {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the next start reads it. Binary mode keeps them unchanged on every platform.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

engine::NavigationWorld& WorldOf(SceneHarness& harness) {
    return *harness.scene().FindSystem<engine::NavigationWorld>();
}

Bytes BakeOf(SceneHarness& harness) {
    std::string problem;
    Bytes bytes = WorldOf(harness).Bake(harness.scene(), problem);
    // An empty result means that baking failed, with the reason in problem. This is not an ASSERT,
    // as those cannot be used in a function that returns a value.
    EXPECT_FALSE(bytes.empty()) << problem;
    return bytes;
}

std::vector<glm::vec3> CornersOf(SceneHarness& harness) {
    // The wall covers z from -6 to 6 between these two points, so the path has to bend round one
    // of its ends.
    return WorldOf(harness).CalculatePath({-5, 0, 0}, {5, 0, 3}).corners;
}

TEST(BakedNavMesh, AMatchingFileIsReadInsteadOfBuiltAndGivesTheSamePaths) {
    BakedRoom room;
    auto built = room.Start();
    EXPECT_FALSE(WorldOf(*built).UsesBakedMesh());
    room.Write(BakeOf(*built));

    engine::LogCapture log;
    auto baked = room.Start();
    EXPECT_TRUE(WorldOf(*baked).UsesBakedMesh());
    EXPECT_EQ(log.CountContaining("Navigation"), 0);
    // More than a start and an end, so the comparison below covers real corners rather than a
    // straight line.
    EXPECT_GT(CornersOf(*built).size(), 2u);
    EXPECT_EQ(CornersOf(*baked), CornersOf(*built));
    // Baking again builds afresh and writes the same bytes.
    EXPECT_EQ(BakeOf(*baked), BakeOf(*built));
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
};

// GoogleTest finds this overload by its name and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class BakedNavMeshDamage : public testing::TestWithParam<Damage> {};

TEST_P(BakedNavMeshDamage, FallsBackToBuildingWithOneWarningNamingTheFile) {
    BakedRoom room;
    auto built = room.Start();
    Bytes bytes = BakeOf(*built);
    GetParam().apply(bytes);
    room.Write(bytes);

    engine::LogCapture log;
    auto fallback = room.Start();
    EXPECT_FALSE(WorldOf(*fallback).UsesBakedMesh());
    EXPECT_TRUE(WorldOf(*fallback).HasMesh());
    // A refused file must not change the outcome: the mesh built in its place gives the same path.
    EXPECT_EQ(CornersOf(*fallback), CornersOf(*built));
    EXPECT_EQ(log.CountContaining("Navigation"), 1);
    EXPECT_EQ(log.CountContaining(room.file.string()), 1);
    EXPECT_EQ(log.CountContaining("scripts/bake-navmeshes"), 1);
}

// The header: 8 bytes of magic, a 4-byte version, the 8-byte ground hash, the data's 8-byte
// hash and 4-byte size; the Detour data follows.
constexpr size_t kGroundHashAt = 12, kDataAt = 32;

// The cases spoil different parts of the file. Cutting it to 10 bytes ends it inside the version,
// which starts at byte 8, while the flipped byte, third from the end, lies in the data and so
// disagrees with the stored data hash. The last argument turns each name into part of the test's
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, BakedNavMeshDamage,
    testing::Values(
        Damage{"StaleGroundHash", [](Bytes& b) { b[kGroundHashAt] ^= 1; }},
        Damage{"OtherVersion", [](Bytes& b) { b[8] = 99; }},
        Damage{"Truncated", [](Bytes& b) { b.resize(b.size() / 2); }},
        Damage{"TruncatedHeader", [](Bytes& b) { b.resize(10); }},
        Damage{"Garbage", [](Bytes& b) { b.assign(b.size(), 0x5a); }},
        Damage{"FlippedDataByte", [](Bytes& b) { b[b.size() - 3] ^= 0x40; }},
        Damage{"Empty", [](Bytes& b) { b.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BakedNavMesh, DataWhoseCountsOverrunItIsRefusedEvenWithAMatchingHash) {
    BakedRoom room;
    auto built = room.Start();
    const Bytes good = BakeOf(*built);
    // Raise the Detour header's polygon count (after magic, version, x, y, layer and userId)
    // and reseal the file, so that only the layout check can catch it.
    Bytes data(good.begin() + kDataAt, good.end());
    // Six 4-byte fields come before the count, which puts its first byte at offset 24.
    data[6 * 4] += 50;
    uint64_t groundHash = 0;
    // Reads the hash back lowest byte first: byte 12 is not shifted and byte 19 moves up by 56
    // bits. The real hash is needed, or the file would be refused as stale before its layout is
    // looked at.
    for (int i = 0; i < 8; ++i) groundHash |= uint64_t(good[kGroundHashAt + i]) << (8 * i);
    room.Write(engine::NavMeshBakeFile::Encode(groundHash, data));

    engine::LogCapture log;
    auto fallback = room.Start();
    EXPECT_FALSE(WorldOf(*fallback).UsesBakedMesh());
    EXPECT_TRUE(WorldOf(*fallback).HasMesh());
    EXPECT_EQ(log.CountContaining("does not fit its own header"), 1);
}

}  // namespace

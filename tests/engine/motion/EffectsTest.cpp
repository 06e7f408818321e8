/*
 * Tests scene effects: a head that follows a target, a mesh that breaks into pieces, a barrel that
 * bursts, and camera filters. Each test describes a small scene in JSON and reads the outcome back
 * from its objects and components. Most trigger the effect by a message or a direct call and then
 * step the harness, since the results are checked after the components have had a chance to
 * update.
 */
#include "engine/camera/CameraFilter.h"
#include "engine/motion/DestructibleBarrel.h"
#include "engine/motion/ExplosionPiece.h"
#include "engine/motion/HeadLookAt.h"
#include "engine/motion/MeshExploder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneHarness;

TEST(HeadLookAtTest, TurnsTowardTheTargetWithinItsLimitsAndWeight) {
    SceneHarness h(R"({"objects": [
        {"name": "Cat", "children": [{"name": "Head", "position": [0, 1, 0]}],
         "components": [{"type": "HeadLookAt", "head": "Cat/Head", "target": "Point",
                         "maxYaw": 60, "headWeight": 1}]},
        {"name": "Point", "position": [10, 1, 10]}
    ]})",
                   SceneHarness::EngineOnly());
    h.Step();
    auto& head = h.Object("Cat/Head").transform();
    // The target is 10 across and 10 ahead at the head's own height, so the yaw is 45 degrees.
    EXPECT_NEAR(head.localEulerAngles().y, 45, 0.05f);
    // Now the target is straight to the side, at 90 degrees, beyond maxYaw.
    h.Object("Point").transform().SetPosition({10, 1, 0});
    h.Step();
    EXPECT_NEAR(head.localEulerAngles().y, 60, 0.05f);  // limited
    h.Get<engine::HeadLookAt>("Cat").headWeight = 0.5f;
    h.Step();
    // The weight scales the limited angle: 60 * 0.5 = 30. Weighting the full 90 before limiting it
    // would give 45.
    EXPECT_NEAR(head.localEulerAngles().y, 30, 0.05f);
}

TEST(MeshExploderTest, BreaksTheObjectIntoFadingPieces) {
    SceneHarness h(R"({"objects": [
        {"name": "Exploder", "components": [{"type": "MeshExploder", "target": "Vase",
            "pieces": 4, "fadeTime": 1}]},
        {"name": "Vase", "position": [0, 1, 0], "components": [{"type": "MeshRenderer",
            "mesh": "primitive:box", "materials": [{"color": "#FF0000"}]}]}
    ]})",
                   SceneHarness::EngineOnly());
    h.Object("Exploder").SendMessage("Explode");
    h.Step();
    EXPECT_FALSE(h.Object("Vase").activeSelf());
    auto pieces = h.scene().FindObjectsOfType<engine::ExplosionPiece>();
    // A box has 12 triangles, so four pieces get 3 each.
    ASSERT_EQ(pieces.size(), 4u);
    for (const engine::ExplosionPiece* piece : pieces) {
        EXPECT_GT(glm::length(piece->velocity), 0);
        EXPECT_EQ(
            piece->gameObject().GetComponent<engine::MeshRenderer>()->sharedMesh()->triangleCount(),
            3u);
    }
    h.RunSeconds(0.5f);
    // Slightly below one half, because the step taken after Explode has aged the pieces as well.
    EXPECT_NEAR(pieces.front()->opacity(), 0.48f, 0.01f);
    // Brings the total past the fadeTime of 1 second, when the pieces are removed. The scene is
    // searched afresh, since the earlier list holds plain pointers to them.
    h.RunSeconds(0.6f);
    EXPECT_TRUE(h.scene().FindObjectsOfType<engine::ExplosionPiece>().empty());
}

TEST(DestructibleBarrelTest, BurstsOnceWhenItsHitPointsRunOut) {
    SceneHarness h(R"({"objects": [{"name": "Barrel", "components": [
        {"type": "DestructibleBarrel", "hitPoints": 20, "intactModel": "Barrel/Whole",
         "brokenModel": "Barrel/Chunks", "explosionEffect": "Barrel/Fire"}],
        "children": [{"name": "Whole"}, {"name": "Chunks"}, {"name": "Fire", "components": [
            {"type": "ParticleSystem", "playOnAwake": false, "loop": false, "duration": 1}]}]}]})",
                   SceneHarness::EngineOnly());
    h.Step();
    auto& barrel = h.Get<engine::DestructibleBarrel>("Barrel");
    // The broken model is hidden while the barrel is whole.
    EXPECT_FALSE(h.Object("Barrel/Chunks").activeSelf());
    // Takes 15 of the 20 hit points by message; the direct call below takes 10 more and uses up
    // the remaining 5.
    h.Object("Barrel").SendMessage("Damage", 15.0f);
    EXPECT_FALSE(barrel.exploded());
    barrel.Damage(10);
    h.Step();
    EXPECT_TRUE(barrel.exploded());
    EXPECT_FALSE(h.Object("Barrel/Whole").activeSelf());
    EXPECT_TRUE(h.Object("Barrel/Chunks").activeSelf());
    // With playOnAwake off, the fire plays only because the burst started it.
    EXPECT_TRUE(h.Get<engine::ParticleSystem>("Barrel/Fire").isPlaying());
}

TEST(DestructibleBarrelTest, ItsBurstThrowsNearbyBodiesAway) {
    SceneHarness h(R"({"objects": [
        {"name": "Barrel", "components": [{"type": "DestructibleBarrel", "explosionForce": 20},
            {"type": "Rigidbody", "UseGravity": false}, {"type": "BoxCollider"}]},
        {"name": "Crate", "position": [2, 0, 0], "components": [
            {"type": "Rigidbody", "UseGravity": false}, {"type": "BoxCollider"}]},
        {"name": "FarCrate", "position": [0, 0, 40], "components": [
            {"type": "Rigidbody", "UseGravity": false}, {"type": "BoxCollider"}]}
    ]})");
    h.Step();
    // This message bursts the barrel without any damage being counted first.
    h.Object("Barrel").SendMessage("Crushing");
    h.RunSeconds(0.5f);
    // Gravity is off, so the crate's drift from x = 2 comes from the burst. The barrel's own body
    // must not be pushed, and the crate 40 units away is out of reach.
    EXPECT_GT(h.Object("Crate").transform().position().x, 2.5f);
    EXPECT_NEAR(h.Object("Barrel").transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(h.Object("FarCrate").transform().position().z, 40, 1e-3f);
}

TEST(CameraFilterTest, FiltersShowWhileEnabledAndAreFoundByName) {
    SceneHarness h(R"({"objects": [{"name": "Main Camera", "components": [
        {"type": "CameraFilter", "effect": "Dream", "enabled": false},
        {"type": "CameraFilter", "effect": "Drunk"}]}]})",
                   SceneHarness::EngineOnly());
    // Find also returns a disabled filter, which lets a caller switch it on by name; Showing
    // leaves it out until then.
    engine::CameraFilter* dream = engine::CameraFilter::Find(h.scene(), "Dream");
    ASSERT_NE(dream, nullptr);
    EXPECT_EQ(engine::CameraFilter::Showing(h.scene()).size(), 1u);
    dream->SetEnabled(true);
    EXPECT_EQ(engine::CameraFilter::Showing(h.scene()).size(), 2u);
    EXPECT_EQ(engine::CameraFilter::Find(h.scene(), "Sepia"), nullptr);
}

}  // namespace

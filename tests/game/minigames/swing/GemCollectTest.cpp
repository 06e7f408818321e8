/*
 * Checks that a gem touched by two body colliders at once adds one to the shared round's gem
 * count, and that the gem object is later removed from the scene.
 */
#include "game/minigames/swing/SwingRound.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

// A gem with the cat's body resting in its trigger through two colliders at once.
constexpr const char* kGemScene = R"({"objects": [
  {"name": "Gem", "tag": "gem", "components": [
    {"type": "SphereCollider", "Radius": 0.6, "IsTrigger": true},
    {"type": "TriggerDetector"}]},
  {"name": "Cat", "tag": "Player", "position": [0.2, 0, 0], "components": [
    {"type": "Rigidbody", "UseGravity": false}], "children": [
    {"name": "Body", "tag": "PlayerBody", "components": [{"type": "BoxCollider"}]},
    {"name": "Tail", "tag": "PlayerBody", "position": [-0.3, 0, 0],
     "components": [{"type": "BoxCollider", "Size": [0.2, 0.2, 0.2]}]}]}
]})";

class GemCollectTest : public place_testing::FreshProcess {};

TEST_F(GemCollectTest, AGemCountsOnceAndIsGoneASecondLater) {
    testing_support::SceneHarness harness(kGemScene);
    // Both colliders start inside the gem's 0.6 radius: the tail's centre is at x = 0.2 - 0.3 =
    // -0.1, the body's at 0.2. Counting per collider would give 2.
    harness.Step(5);
    EXPECT_EQ(game::SwingRound::Get().collectedGem, 1);
    harness.RunSeconds(1.1f);
    EXPECT_EQ(harness.scene().Find("Gem"), nullptr);
    // Read again once the gem is gone, so a late second count would show too.
    EXPECT_EQ(game::SwingRound::Get().collectedGem, 1);
}

}  // namespace

/*
 * Drops a cat onto a box once for each of three tags and reads the outcome from the round state
 * that SwingRound shares across scenes. The tag is the one thing that differs between the cases,
 * so it alone decides between a point and the end of the round.
 */
#include "engine/physics/Rigidbody.h"
#include "game/minigames/swing/SwingRound.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The cat dropped onto a box with a tag.
std::string DropScene(const std::string& tag) {
    return R"({"objects": [
  {"name": "Box", "tag": ")" +
           tag + R"(", "position": [0, -1, 0], "scale": [3, 1, 3],
   "components": [{"type": "BoxCollider"}]},
  {"name": "Cat", "tag": "Player", "position": [0, 0.5, 0], "components": [
    {"type": "Rigidbody"}, {"type": "PlayerManager", "playerBody": "Cat/Body"}],
   "children": [{"name": "Body", "tag": "PlayerBody", "scale": [0.6, 0.6, 0.6],
                 "components": [{"type": "BoxCollider"}]}]}
]})";
}

class CatContactTest : public place_testing::FreshProcess {};

TEST_F(CatContactTest, ATopScoresOnceWhileASideOrTheGroundEndTheRound) {
    struct Case {
        const char* tag;
        int score;
        bool gameover;
    };
    const Case cases[] = {
        {"platformHead", 1, false}, {"platformBody", 0, true}, {"ground", 0, true}};
    for (const Case& c : cases) {
        // The round state outlives a scene, so without this reset the point from the first case
        // would show up in the next two.
        Reset();
        testing_support::SceneHarness harness(DropScene(c.tag));
        auto& body = harness.Get<engine::Rigidbody>("Cat");
        // Set by hand so that the body falls freely; a kinematic one would hang above the box.
        body.IsKinematic = false;
        body.UseGravity = true;
        body.Drag = 0;
        // The second covers the fall and some rest on the box, so a score of 1 also shows that
        // staying there adds nothing.
        harness.RunSeconds(1);
        EXPECT_EQ(game::SwingRound::Get().score, c.score) << c.tag;
        EXPECT_EQ(game::SwingRound::Get().gameover, c.gameover) << c.tag;
    }
}

}  // namespace

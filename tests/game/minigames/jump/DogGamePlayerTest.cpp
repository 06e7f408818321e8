/*
 * Checks a dog's run in a tiny scene held in a string: where a tap stops pushing, what ends a run
 * and which scores are kept. Course writes the scene, the harness loads and steps it, and
 * StartGame opens the run before the dog's body or the manager is read. The stored best lives in
 * the settings store, outside the scene, so it is set before the scene is loaded.
 */
#include "engine/physics2d/Rigidbody2D.h"
#include "game/core/SettingsStore.h"
#include "game/minigames/jump/DogGamePlayer.h"
#include "game/minigames/jump/GameManager.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/SceneHarness.h"
#include "platform/leaderboard/Leaderboard.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::SceneHarness;

// A dog on a run, with a ground below and one pillar part in the way.
std::string Course(float dogHeight) {
    // The dog and the pillar share x = 0, so an untapped dog comes straight down on the pillar.
    // The height is spliced in as text: 2.5 becomes 2.500000, still a valid JSON number.
    return R"({"objects": [
      {"name": "Dog", "position": [0, )" + std::to_string(dogHeight) + R"(, 0], "components": [
        {"type": "Rigidbody2D", "BodyType": "Kinematic", "Mass": 2, "GravityScale": 1.6},
        {"type": "CircleCollider2D", "Radius": 0.45, "IsTrigger": true},
        {"type": "DogGamePlayer"}]},
      {"name": "Systems", "components": [{"type": "GameManager", "player": "Dog", "spawnTime": 100},
                                         {"type": "GlobalVarManager"}]},
      {"name": "pillar", "position": [0, 1, 0], "components": [{"type": "BoxCollider2D"}]},
      {"name": "ground", "position": [0, -5, 0], "scale": [40, 1, 1],
       "components": [{"type": "BoxCollider2D"}]}
    ]})";
}

class DogGamePlayerTest : public place_testing::FreshProcess {};

TEST_F(DogGamePlayerTest, ATapAboveTheCeilingOnlyStopsTheRise) {
    SceneHarness harness(Course(9));
    harness.Step();
    auto& manager = harness.Get<game::GameManager>("Systems");
    manager.StartGame();
    auto& body = harness.Get<engine::Rigidbody2D>("Dog");
    harness.Step();
    // The tap needs a rise to cancel, and the result is read before the next step, because gravity
    // would change it.
    body.SetVelocity({0, 3});
    harness.Get<game::DogGamePlayer>("Dog").OnJump();
    EXPECT_EQ(body.velocity(), glm::vec2(0, 0));
    harness.Step(5);
    EXPECT_LT(body.velocity().y, 0) << "no push above the ceiling: the dog falls";
}

TEST_F(DogGamePlayerTest, APillarEndsTheRunAndTheDogFallsOnTheGroundFreezesIt) {
    SceneHarness harness(Course(2.5f));
    harness.Step();
    auto& manager = harness.Get<game::GameManager>("Systems");
    auto& dog = harness.Get<game::DogGamePlayer>("Dog");
    auto& body = harness.Get<engine::Rigidbody2D>("Dog");
    manager.StartGame();
    harness.RunSeconds(1.0f);
    EXPECT_TRUE(manager.isGameOver) << "the dog came down on the pillar";
    // The scene makes the body Kinematic, so Dynamic here shows that the run set it moving and the
    // pillar did not stop it.
    EXPECT_EQ(body.BodyType, engine::RigidbodyType2D::Dynamic) << "a pillar lets it fall on";
    harness.RunSeconds(3);
    EXPECT_EQ(body.BodyType, engine::RigidbodyType2D::Kinematic) << "the ground freezes it";
    const float resting = dog.transform().position().y;
    harness.RunSeconds(1);
    EXPECT_FLOAT_EQ(dog.transform().position().y, resting);
    EXPECT_EQ(dog.direction, 0);
}

// Counts the scores reported to it.
class CountingLeaderboard : public platform::Leaderboard {
public:
    std::vector<int> reports;
    bool ReportScore(std::string_view, int score) override {
        reports.push_back(score);
        return true;
    }
    // With a constant 0 here, the best of 2 expected below has to come from the settings store.
    int BestScore(std::string_view) const override { return 0; }
};

TEST_F(DogGamePlayerTest, OnlyABetterScoreIsStoredAndReported) {
    game::SettingsStore::SetInt("Score", 2);
    SceneHarness harness(Course(2.5f));
    auto board = std::make_shared<CountingLeaderboard>();
    harness.runtime().services().Set<platform::Leaderboard>(board);
    harness.Step();
    auto& manager = harness.Get<game::GameManager>("Systems");
    EXPECT_EQ(manager.oldScore, 2);
    manager.StartGame();
    manager.AddScore();
    manager.AddScore();
    manager.StopGame();
    EXPECT_TRUE(board->reports.empty()) << "a score equal to the best is not reported again";
    EXPECT_EQ(manager.oldScore, 2);

    // Clearing the flag by hand lets the same round end a second time. Its score goes on from 2,
    // so one more point makes 3.
    manager.isGameOver = false;
    manager.AddScore();
    manager.StopGame();
    EXPECT_EQ(board->reports, std::vector<int>{3});
    EXPECT_EQ(manager.oldScore, 3);
    EXPECT_EQ(game::SettingsStore::GetInt("Score"), 3);
}

}  // namespace

/*
 * Plays whole dog-jump rounds from script files and compares the run summary, the settings store,
 * the leaderboard and the adverts shown. Play builds a new runtime on each call, so a round hands
 * on to the next just what the fixture holds and what the process itself keeps. The last test does
 * without Play: it drives the manager directly and measures the pillars the scene has spawned.
 */
#include "engine/core/Scene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"
#include "engine/scripting/RunSummary.h"
#include "engine/data/Resources.h"
#include "game/GameInstall.h"
#include "game/ads/RecordingAdverts.h"
#include "game/core/GameScriptSteps.h"
#include "game/minigames/jump/DogGamePlayer.h"
#include "game/minigames/jump/GameManager.h"
#include "game/minigames/jump/Pillar.h"
#include "platform/leaderboard/LocalLeaderboard.h"
#include "tests/game/core/PlaceFixture.h"

#include <algorithm>
#include <limits>

namespace {

// The script and the runtime advance by this same step, so waits in a script and game time stay
// together at 50 ticks a second.
constexpr float kFrame = 0.02f;
constexpr const char* kBoard = "stelbarn.rank";

// What is left of a round once its runtime is gone; failure is empty when no script step failed.
struct Round {
    nlohmann::json summary;
    std::string failure;
};

// Plays rounds of the shipped scene "DogJumpGame" as the headless runner does, with a recording
// advert service and the computer's leaderboard on the test's settings store.
class DogJumpRoundTest : public place_testing::FreshProcess {
protected:
    // The leaderboard is built on store_, which belongs to the base fixture, so the base is set up
    // first.
    void SetUp() override {
        FreshProcess::SetUp();
        board_ = std::make_shared<platform::LocalLeaderboard>(*store_);
    }

    Round Play(const std::string& scriptPath, uint64_t seed = 1) {
        engine::Runtime runtime(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, seed});
        runtime.services().GetOrCreate<engine::RunSummary>();
        game::InstallGame(runtime);
        // Set after the install and before the scene loads, so the scene runs with the test's
        // services from its first tick.
        runtime.services().Set<game::Adverts>(adverts_);
        runtime.services().Set<platform::Leaderboard>(board_);
        engine::InputScript script;
        game::RegisterGameScriptSteps(script);
        std::string problem;
        // The checks in here are EXPECTs because an ASSERT cannot leave a function that returns a
        // value. An unreadable script is therefore reported and then parsed as empty text instead
        // of reading an empty optional.
        auto text = engine::Resources::ReadFile(std::string(DRAVENTA_CONTENT_DIR) + "/" + scriptPath);
        EXPECT_TRUE(text) << scriptPath;
        EXPECT_TRUE(script.Parse(text.value_or(""), scriptPath, problem)) << problem;
        EXPECT_TRUE(runtime.scenes().LoadNow("DogJumpGame"));
        while (script.Tick(runtime, kFrame)) runtime.Tick(kFrame);
        // The loop ends when script.Tick returns false, without a runtime tick after it, so this
        // one lets the script's last step take effect before the summary is built.
        runtime.Tick(kFrame);
        return {runtime.services().GetOrCreate<engine::RunSummary>().Build(runtime, log_),
                script.failure().value_or("")};
    }

    // Held by the fixture, not the runtime, so the adverts of several Play calls add up in one
    // list.
    std::shared_ptr<game::RecordingAdverts> adverts_ = std::make_shared<game::RecordingAdverts>();
    std::shared_ptr<platform::LocalLeaderboard> board_;
};

constexpr const char* kThree = "scripts/dogjump-three.jsonl";
constexpr const char* kFall = "scripts/dogjump-fall.jsonl";

TEST_F(DogJumpRoundTest, AFlappingRoundPassesThreePillarsAndKeepsTheBest) {
    const Round round = Play(kThree);
    EXPECT_EQ(round.failure, "");
    const int score = round.summary["score"].get<int>();
    EXPECT_GE(score, 3);
    EXPECT_EQ(round.summary["bestScore"], score);
    // No score is -1, so a missing key fails here instead of passing for a stored 0.
    EXPECT_EQ(store_->GetInt("Score", -1), score);
    EXPECT_EQ(board_->BestScore(kBoard), score);
    EXPECT_EQ(round.summary["errors"], nlohmann::json::array());
}

TEST_F(DogJumpRoundTest, ARoundWithoutTapsEndsAtOnceAndNeverLowersTheBest) {
    const Round fall = Play(kFall);
    EXPECT_EQ(fall.failure, "");
    EXPECT_EQ(fall.summary["score"], 0);
    EXPECT_EQ(fall.summary["gameOver"], true);
    EXPECT_FALSE(store_->HasKey("Score")) << "a score of 0 is no new best";

    const int best = Play(kThree).summary["score"].get<int>();
    // The same store_ is attached again after the reset, so the next round starts from the best
    // that the round before has saved.
    Reset();
    game::SettingsStore::Attach(store_.get());
    const Round later = Play(kFall);
    EXPECT_EQ(later.summary["score"], 0);
    EXPECT_EQ(later.summary["bestScore"], best);
    EXPECT_EQ(store_->GetInt("Score", -1), best);
    EXPECT_EQ(board_->BestScore(kBoard), best);
}

TEST_F(DogJumpRoundTest, EverySecondFinishedRunOfAProcessShowsAForcedAdvert) {
    Play(kFall);
    EXPECT_TRUE(adverts_->interstitials.empty()) << "the first run of a process shows none";
    Play(kFall);
    // The list holds 0, 1 and 1 entries after runs one, two and three. The count of runs has to
    // outlive the runtime, since each Play makes a new one.
    EXPECT_EQ(adverts_->interstitials, std::vector<bool>{true});
    Play(kFall);
    EXPECT_EQ(adverts_->interstitials, std::vector<bool>{true});
}

// The gap of every pillar the spawner places lies between the ground and the height where
// taps stop pushing, and is tall enough for the dog, whatever the seed.
TEST_F(DogJumpRoundTest, EveryPillarGapIsPassable) {
    // The height is twice the 0.45 collider radius that the dog has in DogGamePlayerTest.cpp.
    const float dogHeight = 0.9f;
    const float groundTop = -4.5f;
    int pillars = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Runtime runtime(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, seed});
        game::InstallGame(runtime);
        ASSERT_TRUE(runtime.scenes().LoadNow("DogJumpGame"));
        runtime.Tick(kFrame);
        engine::Scene& scene = *runtime.activeScene();
        auto* manager = scene.FindObjectOfType<game::GameManager>();
        ASSERT_NE(manager, nullptr);
        // 100 ticks of 0.02 are 2 seconds, room for about 40 pillars per seed and 480 over 12
        // seeds. The closing check asks for more than 300, so the loop cannot pass by finding few
        // or no pillars.
        manager->spawnTime = 0.05f;
        // The dog is put far to the side, where the pillars should not hit it and end the round
        // early.
        manager->player.Get()->transform().SetPosition({-40, 2, 0});
        manager->StartGame();
        for (int frame = 0; frame < 100; ++frame) runtime.Tick(kFrame);
        for (const game::Pillar* pillar : scene.FindObjectsOfType<game::Pillar>()) {
            // The infinities make a missing half fail: without a lower part lowerTop stays below
            // the ground, and without an upper part upperBottom stays above the ceiling.
            float lowerTop = -std::numeric_limits<float>::infinity();
            float upperBottom = std::numeric_limits<float>::infinity();
            for (const engine::Transform* part : pillar->transform().children()) {
                if (part->gameObject().name != "pillar") continue;
                const auto* box = part->gameObject().GetComponent<engine::BoxCollider2D>();
                ASSERT_NE(box, nullptr);
                // Half the height in world units: a box of size 1 under a scale of 4 reaches 2 up
                // and 2 down from its centre.
                const float half = box->Size.y * part->lossyScale().y / 2;
                const float centre = part->position().y;
                // A part belongs to the lower half when its centre is less than 3 above the
                // pillar's own origin. For a pillar at y = 0, a centre at 2 is lower and one at 5
                // is upper. Taking the highest top and the lowest bottom leaves the narrowest gap.
                if (centre < pillar->transform().position().y + 3)
                    lowerTop = std::max(lowerTop, centre + half);
                else
                    upperBottom = std::min(upperBottom, centre - half);
            }
            EXPECT_GT(lowerTop, groundTop) << "seed " << seed;
            EXPECT_LT(upperBottom, game::DogGamePlayer::Ceiling) << "seed " << seed;
            // The gap must be at least 3 * 0.9 = 2.7 high.
            EXPECT_GE(upperBottom - lowerTop, 3 * dogHeight) << "seed " << seed;
            ++pillars;
        }
    }
    EXPECT_GT(pillars, 300);
}

}  // namespace

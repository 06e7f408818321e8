/*
 * Plays the swinging game through its scenes: a round, the game-over screen, and the menu with its
 * ways in and out. One runtime lasts for a whole test, so a retry or a change of scene happens in
 * it as in a real session. Scripts drive the rounds, while TapButton finds a button in the active
 * scene and touches the place where the camera shows it. Waits between taps give the screens and
 * scene changes time to finish before the store or the scene name is read.
 */
#include "engine/camera/Camera.h"
#include "engine/core/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/scripting/InputScript.h"
#include "engine/scripting/RunSummary.h"
#include "engine/ui/Text.h"
#include "game/GameInstall.h"
#include "game/core/GameScriptSteps.h"
#include "game/core/SettingsStore.h"
#include "game/minigames/swing/SwingRound.h"
#include "tests/game/core/PlaceFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

constexpr float kSwingFrame = 0.02f;

// A file that cannot be opened gives an empty string here, not an error.
std::string ContentFile(const std::string& path) {
    std::ifstream file(std::string(DRAVENTA_CONTENT_DIR) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Rounds of the swinging game in one process, played from the content's scripts, with the
// game-over buttons tapped where a player sees them.
class SwingRoundTest : public place_testing::FreshProcess {
protected:
    SwingRoundTest() : runtime_(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, 1}) {
        runtime_.services().GetOrCreate<engine::RunSummary>();
        game::InstallGame(runtime_);
    }

    // Loads the game scene and plays a script to its end; returns the failed step, if any.
    std::string Play(const std::string& scriptPath) {
        EXPECT_TRUE(runtime_.scenes().LoadNow("CatSwingGame"));
        return Continue(ContentFile(scriptPath));
    }
    // Plays more script lines in the scene now loaded.
    std::string Continue(const std::string& scriptText) {
        engine::InputScript script;
        game::RegisterGameScriptSteps(script);
        std::string problem;
        EXPECT_TRUE(script.Parse(scriptText, "round.jsonl", problem)) << problem;
        while (script.Tick(runtime_, kSwingFrame)) runtime_.Tick(kSwingFrame);
        return script.failure().value_or("");
    }
    // Taps a 3D button of the game-over screen at the screen point where the camera shows it.
    void TapButton(const std::string& path) {
        // The scene is looked up on each tap, because an earlier tap may have loaded another one.
        engine::Scene& scene = *runtime_.activeScene();
        engine::GameObject* button = scene.FindByPath(path);
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_NE(button, nullptr) << path;
        const glm::vec3 screen =
            engine::Camera::Main(scene)->WorldToScreenPoint(button->transform().position());
        // Press and release each get a tick of their own, so the game sees the touch begin before
        // it ends. Both must carry the same touch id.
        runtime_.input().BeginTouch(7, {screen.x, screen.y});
        runtime_.Tick(kSwingFrame);
        runtime_.input().EndTouch(7, {screen.x, screen.y});
        runtime_.Tick(kSwingFrame);
    }
    void RunSeconds(float seconds) {
        // Steps in whole ticks until the time is reached, so 0.5 seconds is about 25 ticks.
        for (float t = 0; t < seconds; t += kSwingFrame) runtime_.Tick(kSwingFrame);
    }
    nlohmann::json Summary() {
        return runtime_.services().GetOrCreate<engine::RunSummary>().Build(runtime_, log_);
    }

    engine::Runtime runtime_;
};

TEST_F(SwingRoundTest, TimedTapsLandOnThreePlatformsAndTheRetrySavesTheBest) {
    EXPECT_EQ(Play("scripts/catswing-three.jsonl"), "");
    // Taken before the round is over, so the equal stored score further down also shows that no
    // point was added while waiting.
    const nlohmann::json summary = Summary();
    EXPECT_GE(summary["score"].get<int>(), 3);
    EXPECT_EQ(summary["errors"], nlohmann::json::array());
    // Copied now because the retry starts a fresh round, after which the shared count no longer
    // belongs to this one.
    const int gems = game::SwingRound::Get().collectedGem;
    // Nothing is stored until the player leaves the game-over screen.
    EXPECT_FALSE(game::SettingsStore::HasKey("bestScore"));
    // Six seconds without a tap are enough for the round to end.
    Continue("{\"wait\": 6}\n");
    ASSERT_TRUE(game::SwingRound::Get().gameover);
    // Gives the game-over screen time to come up before its button is tapped.
    RunSeconds(1.5f);
    TapButton("Main Camera/GameoverPlane/retryButton");
    RunSeconds(0.5f);
    EXPECT_EQ(game::SettingsStore::GetInt("lastScore"), summary["score"].get<int>());
    EXPECT_EQ(game::SettingsStore::GetInt("bestScore"), summary["score"].get<int>());
    EXPECT_EQ(game::SettingsStore::GetInt("availableGem"), gems);
    // A count of exactly 1 shows that one retry saves the round once.
    EXPECT_EQ(log_.CountContaining("SaveCatSwingScore " + summary["score"].dump()), 1);
    // The retry starts a fresh round on the same scene.
    EXPECT_EQ(game::SwingRound::Get().score, 0);
    EXPECT_FALSE(game::SwingRound::Get().gameover);
}

TEST_F(SwingRoundTest, WithoutATapTheCatWalksOffTheEdgeAndTheBestIsNeverLowered) {
    game::SettingsStore::SetInt("bestScore", 5);
    EXPECT_EQ(Play("scripts/catswing-walk-off.jsonl"), "");
    EXPECT_TRUE(game::SwingRound::Get().gameover);
    EXPECT_EQ(Summary()["score"], 0);
    const engine::GameObject* cat = runtime_.activeScene()->FindWithTag("Player");
    ASSERT_NE(cat, nullptr);
    // The cat walks towards negative x, so it has to have come at least as far as -7.75.
    EXPECT_LE(cat->transform().position().x, -7.8f + 0.05f);
    RunSeconds(1.5f);
    TapButton("Main Camera/GameoverPlane/menuButton");
    RunSeconds(0.6f);
    // The default of -1 tells a stored score of 0 from a key that was never written.
    EXPECT_EQ(game::SettingsStore::GetInt("lastScore", -1), 0);
    EXPECT_EQ(game::SettingsStore::GetInt("bestScore"), 5);
    // A round without gems leaves the key absent instead of storing a 0.
    EXPECT_FALSE(game::SettingsStore::HasKey("availableGem"));
    EXPECT_EQ(runtime_.activeScene()->name(), "CatSwingMenu");
}

TEST_F(SwingRoundTest, TheMenuShowsTheBestScoreAndItsPlayButtonStartsTheGame) {
    // Stored before the menu loads, so the label has a value to show after the first tick.
    game::SettingsStore::SetInt("bestScore", 7);
    ASSERT_TRUE(runtime_.scenes().LoadNow("CatSwingMenu"));
    runtime_.Tick(kSwingFrame);
    EXPECT_EQ(runtime_.activeScene()->FindByPath("Canvas/Best")->GetComponent<engine::Text>()->text,
              "7");
    TapButton("btnPlay");
    RunSeconds(1.2f);
    EXPECT_EQ(runtime_.activeScene()->name(), "CatSwingGame");
}

TEST_F(SwingRoundTest, TheMenuExitGoesBackThroughTheLoadingScene) {
    ASSERT_TRUE(runtime_.scenes().LoadNow("CatSwingMenu"));
    runtime_.Tick(kSwingFrame);
    TapButton("btnExit");
    // The two waits bracket the change: the menu is still there about 0.8 seconds after the tap,
    // and the loading scene has replaced it by about 1.1 seconds.
    RunSeconds(0.8f);
    EXPECT_EQ(runtime_.activeScene()->name(), "CatSwingMenu");
    RunSeconds(0.3f);
    EXPECT_EQ(runtime_.activeScene()->name(), "Loading");
}

}  // namespace

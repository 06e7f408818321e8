/*
 * Plays the whole house scene from a script, without a window, and checks that a full run scores
 * everything and can be repeated. PlayTheHouse sets up clean state, ticks script and runtime
 * together until the script ends, and copies the results into an Outcome. The test runs it twice
 * and compares the two.
 */
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/InputScript.h"
#include "engine/settings/PreferenceStore.h"
#include "game/GameInstall.h"
#include "game/core/Game.h"
#include "game/core/GameScriptSteps.h"
#include "game/core/LeaderboardServices.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/interactions/ItemInteract.h"
#include "game/people/EmotionHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Holds plain values and copied names only, because the runtime, the scene and the store are gone
// by the time the test reads them.
struct Outcome {
    int frames = 0;
    int score = 0;
    float share = 0;
    float stored = 0;
    bool progressStored = false;
    bool gardenOwned = false;
    std::vector<std::string> unscored;
    int emotions = 0;
    int warnings = 0;
    int errors = 0;
    float carDriven = 0;
};

// Plays the house with its scripted playthrough on a fresh profile, the way the headless runner
// does, until the script ends.
Outcome PlayTheHouse() {
    // Clears what an earlier run left in process-wide state; without it the second run could start
    // from different conditions.
    engine::ProcessState::Reset();
    auto store = engine::PreferenceStore::InMemory();
    game::SettingsStore::Attach(store.get());
    Outcome outcome;
    {
        // The inner block ends the runtime while the store it saves to is still alive.
        engine::Runtime runtime(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, 1});
        game::InstallGame(runtime);
        engine::InputScript script;
        game::RegisterGameScriptSteps(script);
        const std::string path =
            std::string(DRAVENTA_CONTENT_DIR) + "/scripts/house-playthrough.jsonl";
        auto text = engine::Resources::ReadFile(path);
        std::string problem;
        EXPECT_TRUE(text && script.Parse(*text, path, problem)) << problem;
        // Starts before the scene is loaded, so warnings from loading count as well as those from
        // play.
        engine::LogCapture log;
        std::vector<std::string> problems;
        EXPECT_TRUE(runtime.scenes().LoadNow("Game", &problems))
            << testing::PrintToString(problems);
        // A handle and not a pointer, since the car might be destroyed during play; Get is checked
        // again before the distance is taken.
        engine::Handle<engine::GameObject> car = runtime.activeScene()->Find("ToyCar");
        const glm::vec3 carParked = car.Get() ? car->transform().position() : glm::vec3(0);
        constexpr float kFrame = 0.02f;
        // 180000 frames of 0.02 s are 3600 s, an hour of game time. The cap ends a script that
        // would otherwise wait for ever.
        constexpr int kMostFrames = 60 * 60 * 50;
        // The script goes first in each frame, so its input is there when the runtime ticks.
        while (script.Tick(runtime, kFrame) && outcome.frames < kMostFrames) {
            runtime.Tick(kFrame);
            ++outcome.frames;
        }
        runtime.Flush();
        if (car.Get()) outcome.carDriven = glm::distance(car->transform().position(), carParked);
        // Inactive objects are included, so an item that was hidden before it scored is still
        // reported by name.
        for (const game::ItemInteract* item :
             runtime.activeScene()->FindObjectsOfType<game::ItemInteract>(true))
            if (!item->Interacted()) outcome.unscored.push_back(item->gameObject().name);
        for (const game::EmotionHandler* person :
             runtime.activeScene()->FindObjectsOfType<game::EmotionHandler>(true))
            outcome.emotions += person->EmotionPlayed() ? 1 : 0;
        const game::Game* game = game::Game::Instance();
        outcome.score = game::Game::TotalScore();
        outcome.share = game ? game->points().Share() : 0;
        // Asked separately from the value, to tell progress that was never written from a stored
        // share of 0.
        outcome.progressStored =
            game::SettingsStore::Has(game::SettingsKeys::LevelProgress("Game"));
        outcome.stored = game::SettingsStore::Get(game::SettingsKeys::LevelProgress("Game"));
        outcome.gardenOwned = game::ItemUnlocks::CheckUnlocked("place_garden");
        outcome.warnings = log.Count(engine::LogLevel::Warning);
        outcome.errors = log.Count(engine::LogLevel::Error);
        // Fails the test with the text of each warning or error, which the bare counts could not
        // tell.
        for (const engine::LogEntry& line : log.Entries())
            if (line.level >= engine::LogLevel::Warning) ADD_FAILURE() << line.message;
    }
    engine::ProcessState::Reset();
    return outcome;
}

TEST(HousePlaythroughTest, ThePlaythroughScoresEveryObjectTheSameWayEveryTime) {
    const Outcome first = PlayTheHouse();
    EXPECT_FLOAT_EQ(first.share, 1.0f);
    EXPECT_EQ(first.unscored, std::vector<std::string>());
    EXPECT_TRUE(first.gardenOwned);
    EXPECT_TRUE(first.progressStored);
    // What was saved has to match the live share at the end, so the last points gained must have
    // been stored too.
    EXPECT_FLOAT_EQ(first.stored, first.share);
    EXPECT_GT(first.score, 0);
    EXPECT_GE(first.emotions, 3);
    EXPECT_EQ(first.warnings, 0);
    EXPECT_EQ(first.errors, 0);
    EXPECT_GT(first.carDriven, 1);

    // The same script and frame time must give the same frame count and score; a difference means
    // that something depends on chance, real time or leftover state.
    const Outcome second = PlayTheHouse();
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.score, first.score);
    EXPECT_FLOAT_EQ(second.share, first.share);
}

}  // namespace

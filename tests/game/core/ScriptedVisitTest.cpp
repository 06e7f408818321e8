#include "engine/scripting/InputScript.h"
#include "engine/scripting/RunSummary.h"
#include "game/core/GameScriptSteps.h"
#include "tests/game/core/PlaceFixture.h"

namespace {

class ScriptedVisitTest : public place_testing::FreshProcess {
protected:
    // Plays the test place with a script, as the headless runner does, and returns the summary.
    nlohmann::json Run(const std::string& scriptText) {
        engine::Runtime runtime(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, 1});
        runtime.services().GetOrCreate<engine::RunSummary>();
        game::InstallGame(runtime);
        engine::InputScript script;
        game::RegisterGameScriptSteps(script);
        std::string problem;
        EXPECT_TRUE(script.Parse(scriptText, "visit.jsonl", problem)) << problem;
        EXPECT_TRUE(runtime.scenes().LoadNow("TestPlace"));
        while (script.Tick(runtime, place_testing::Place::kFrame))
            runtime.Tick(place_testing::Place::kFrame);
        runtime.Tick(place_testing::Place::kFrame);
        return runtime.services().GetOrCreate<engine::RunSummary>().Build(runtime, log_);
    }
    // A later process with the same saved settings.
    void NextProcess() {
        engine::ProcessState::Reset();
        game::SettingsStore::Attach(store_.get());
    }
    static std::string ScriptFile() {
        return *engine::Resources::ReadFile(DRAVENTA_CONTENT_DIR "/scripts/testplace-all.jsonl");
    }
};

TEST_F(ScriptedVisitTest, TheWholePlaceScoresAndTheProgressIsSaved) {
    nlohmann::json first = Run(ScriptFile());
    EXPECT_EQ(first["score"], 700);
    EXPECT_FLOAT_EQ(first["progress"].get<float>(), 1.0f);
    EXPECT_EQ(first["coins"], 75);
    EXPECT_EQ(first["diamonds"], 3);
    EXPECT_EQ(first["missions"],
              nlohmann::json::array({"achievementBreakTheTv", "achievementATM"}));
    EXPECT_EQ(first["owned"],
              nlohmann::json::array({"pet_sammy", "place_beach", "place_house", "accs_none"}));
    EXPECT_EQ(first["errors"], nlohmann::json::array());

    NextProcess();
    nlohmann::json second = Run("{\"wait\": 0.1}\n");
    EXPECT_EQ(second["score"], 0);
    EXPECT_FLOAT_EQ(second["progress"].get<float>(), 0.0f);
    EXPECT_FLOAT_EQ(second["bestProgress"].get<float>(), 1.0f);
    EXPECT_EQ(second["coins"], 75);
    EXPECT_EQ(second["diamonds"], 3);
}

TEST_F(ScriptedVisitTest, BadStepsAreReportedWithTheirLine) {
    engine::InputScript script;
    game::RegisterGameScriptSteps(script);
    std::string problem;
    EXPECT_FALSE(script.Parse("{\"wait\": 0}\n{\"interact\": 3}\n", "bad.jsonl", problem));
    EXPECT_EQ(problem, "bad.jsonl:2: \"interact\" needs a non-empty object name");
    nlohmann::json summary = Run("{\"interact\": \"Piano\"}\n{\"collect\": \"Vase\"}\n");
    EXPECT_EQ(summary["errors"],
              nlohmann::json::array({"Script: no active object named 'Piano'",
                                     "Script: 'Vase' cannot be collected by a pet here"}));
    EXPECT_EQ(summary["score"], 0);
}

}  // namespace

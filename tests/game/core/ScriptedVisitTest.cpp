/*
 * Plays the house from text scripts and checks the summary and the failure message that come out.
 * Run builds a new runtime each time, parses the script, loads the scene and ticks script and
 * runtime in turn until the script ends. Progress can pass from one run to the next through the
 * fixture's settings store: NextProcess keeps that store, while NewPlayer replaces it.
 */
#include "engine/scripting/InputScript.h"
#include "engine/scripting/RunSummary.h"
#include "game/core/GameScriptSteps.h"
#include "tests/game/core/PlaceFixture.h"

namespace {

// The house's tutorial panel, closed before play.
constexpr const char* kCloseTutorial = "{\"wait\": 0.5}\n{\"tap\": \"StartButton\"}\n";

// The outcome of one run; a failure carries the script's file name and line.
struct Visit {
    nlohmann::json summary;
    std::string failure;
};

class ScriptedVisitTest : public place_testing::FreshProcess {
protected:
    // Plays the house with a script, as the headless runner does, and returns the summary and
    // the failed step (empty when every step succeeded).
    Visit Run(const std::string& scriptText) {
        engine::Runtime runtime(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, 1});
        // Created before the game is installed, so it is present from the first frame. Build below
        // fetches the same instance.
        runtime.services().GetOrCreate<engine::RunSummary>();
        game::InstallGame(runtime);
        engine::InputScript script;
        // The game's own steps, such as interact and collect, have to be known before Parse, which
        // checks their arguments.
        game::RegisterGameScriptSteps(script);
        std::string problem;
        EXPECT_TRUE(script.Parse(scriptText, "visit.jsonl", problem)) << problem;
        EXPECT_TRUE(runtime.scenes().LoadNow("Game"));
        // The script goes first in each frame, so the input it sets is seen by the runtime in that
        // same frame. The loop ends when the script is finished or a step has failed.
        while (script.Tick(runtime, place_testing::Place::kFrame))
            runtime.Tick(place_testing::Place::kFrame);
        // One more frame lets the last step take effect before the summary is built.
        runtime.Tick(place_testing::Place::kFrame);
        return {runtime.services().GetOrCreate<engine::RunSummary>().Build(runtime, log_),
                script.failure().value_or("")};
    }
    // A later process with the same saved settings.
    void NextProcess() {
        // The reset also detaches the settings store, so it has to be attached again to carry the
        // progress over.
        engine::ProcessState::Reset();
        game::SettingsStore::Attach(store_.get());
        // The summary is built from this log, so old lines would show up in the next run's
        // results.
        log_.Clear();
    }
    // A new player: a fresh process on an empty profile.
    void NewPlayer() {
        TearDown();
        SetUp();
        log_.Clear();
    }
};

TEST_F(ScriptedVisitTest, PlayedObjectsScoreAndTheProgressIsSaved) {
    const Visit first = Run(std::string(kCloseTutorial) +
                            "{\"interact\": \"Television\"}\n{\"wait\": 4.2}\n"
                            "{\"interact\": \"Remote\"}\n{\"wait\": 0.5}\n");
    EXPECT_EQ(first.failure, "");
    // Two uses of 100 points, and whatever the pet bumps into on the way.
    EXPECT_GE(first.summary["score"].get<int>(), 200);
    const float progress = first.summary["progress"].get<float>();
    EXPECT_GT(progress, 0.0f);
    EXPECT_EQ(first.summary["missions"], nlohmann::json::array({"achievementBreakTheTv"}));
    EXPECT_EQ(first.summary["errors"], nlohmann::json::array());
    const int diamonds = first.summary["diamonds"].get<int>();

    // Score and progress belong to a single run and start again from zero, while the best progress
    // and the diamonds come back from the saved settings.
    NextProcess();
    const Visit second = Run("{\"wait\": 0.1}\n");
    EXPECT_EQ(second.summary["score"], 0);
    EXPECT_FLOAT_EQ(second.summary["progress"].get<float>(), 0.0f);
    EXPECT_FLOAT_EQ(second.summary["bestProgress"].get<float>(), progress);
    EXPECT_EQ(second.summary["diamonds"], diamonds);
}

TEST_F(ScriptedVisitTest, APickUpIsCollectedByWalkingIntoIt) {
    const Visit visit = Run(std::string(kCloseTutorial) + "{\"collect\": \"Coin\"}\n");
    EXPECT_EQ(visit.failure, "");
    EXPECT_GT(visit.summary["coins"].get<int>(), 0);
}

TEST_F(ScriptedVisitTest, AStepThatCannotBePlayedEndsTheScriptWithItsLine) {
    // The expected line is 3 because the steps that close the tutorial take up the first two.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"interact\": \"Piano\"}",
         "visit.jsonl:3: cannot steer the pet to 'Piano': the object is not in the scene"},
        {"{\"steer\": \"Piano\"}",
         "visit.jsonl:3: cannot steer the pet to 'Piano': the object is not in the scene"},
        {"{\"collect\": \"Vase\"}", "visit.jsonl:3: 'Vase' is not a coin or diamond"},
        {"{\"tap\": \"ActionButton\", \"expect\": \"Lamp\"}",
         "visit.jsonl:3: the action button offers 'Radio', not 'Lamp'"},
        {"{\"steer\": \"Bed\", \"seconds\": 0.5}",
         "visit.jsonl:3: the pet did not reach 'Bed' in time"},
    };
    for (const auto& [line, failure] : cases) {
        SCOPED_TRACE(line);
        // The Lamp step after the failing one would score if it were played, so a score of 0 shows
        // that the script stopped.
        const Visit visit =
            Run(std::string(kCloseTutorial) + line + "\n{\"interact\": \"Lamp\"}\n");
        // Compares the beginning of the message, so that further detail may follow it.
        EXPECT_EQ(visit.failure.substr(0, failure.size()), failure);
        EXPECT_EQ(visit.summary["score"], 0);
        // Each case needs an empty profile, or the tutorial already seen in the previous one would
        // change how the visit starts.
        NewPlayer();
    }
}

TEST_F(ScriptedVisitTest, BadStepsAreReportedWithTheirLine) {
    engine::InputScript script;
    game::RegisterGameScriptSteps(script);
    std::string problem;
    EXPECT_FALSE(script.Parse("{\"wait\": 0}\n{\"interact\": 3}\n", "bad.jsonl", problem));
    EXPECT_EQ(problem, "bad.jsonl:2: \"interact\" needs a non-empty name");
}

}  // namespace

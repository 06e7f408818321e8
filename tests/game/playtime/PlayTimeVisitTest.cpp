/*
 * Plays a recorded script of player input against the real game content, then reads a run summary
 * to judge the visit. The script and the runtime advance in lockstep, one fixed frame at a time,
 * until the script has no more to do. A second test feeds the parser broken swipe lines and checks
 * that the message leads an author to the right line and field.
 */
#include "engine/data/Resources.h"
#include "engine/scripting/InputScript.h"
#include "engine/scripting/RunSummary.h"
#include "game/core/GameScriptSteps.h"
#include "tests/game/core/PlaceFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

class PlayTimeVisitTest : public place_testing::FreshProcess {};

// A file that cannot be opened gives an empty string here, not an error, so a wrong path shows up
// later, in the parse or in the summary checks.
std::string ScriptText(const std::string& path) {
    std::ifstream in(std::string(DRAVENTA_CONTENT_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(PlayTimeVisitTest, TheScriptedVisitPlaysAllFourToysAndEarnsCoins) {
    engine::Runtime runtime(engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, 1});
    // Created before the game is installed, so the summary built at the end comes from an instance
    // that was present for the whole run.
    runtime.services().GetOrCreate<engine::RunSummary>();
    game::InstallGame(runtime);
    engine::InputScript script;
    game::RegisterGameScriptSteps(script);
    std::string problem;
    ASSERT_TRUE(script.Parse(ScriptText("scripts/playtime-all-toys.jsonl"), "playtime-all-toys.jsonl", problem)) << problem;
    ASSERT_TRUE(runtime.scenes().LoadNow("PlayTimeHouse"));
    while (script.Tick(runtime, place_testing::Place::kFrame)) runtime.Tick(place_testing::Place::kFrame);
    // The loop ends on a script tick that is not followed by a runtime tick, so one more frame
    // lets the game process what the last step did.
    runtime.Tick(place_testing::Place::kFrame);
    EXPECT_EQ(script.failure().value_or(""), "");
    const nlohmann::json summary = runtime.services().GetOrCreate<engine::RunSummary>().Build(runtime, log_);
    EXPECT_GT(summary["coins"].get<int>(), 0);
    EXPECT_EQ(summary["playtime"]["modesVisited"], nlohmann::json::array({"Laser", "Shower", "Ball", "Fish"}));
    EXPECT_EQ(summary["errors"], nlohmann::json::array());
}

TEST_F(PlayTimeVisitTest, AMalformedSwipeNamesItsLineAndField) {
    struct Case {
        const char* line;
        const char* problem;
    };
    // The first line does hold two numbers, yet 1.5 is refused with the same message as a missing
    // pair, while 0.5 passes in the other two cases.
    for (const Case& c : {Case{R"({"swipe": [1.5, 0], "to": [0, 0], "seconds": 1})", "\"swipe\" needs [x, y]"},
                          Case{R"({"swipe": [0.5, 0.5], "seconds": 1})", "\"to\" needs [x, y]"},
                          Case{R"({"swipe": [0.5, 0.5], "to": [0, 0]})", "seconds"}}) {
        engine::InputScript script;
        game::RegisterGameScriptSteps(script);
        std::string problem;
        EXPECT_FALSE(script.Parse(std::string("{\"wait\": 1}\n") + c.line, "bad.jsonl", problem));
        EXPECT_NE(problem.find("bad.jsonl:2"), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

}  // namespace

/*
 * Plays whole survival rounds through the headless runner and checks the JSON summary it prints.
 * PlaySurvival runs a script from the content directory against a profile directory that the test
 * owns. Each test makes a new one, so no coins carry over from another round.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using testing_support::ProgramRun;

// The headless runner plays a survival round in the house from a script, as a player would.
nlohmann::json PlaySurvival(const std::string& script, const testing_support::TempDir& profile) {
    ProgramRun run = ProgramRun::Of(
        "apps/draventa-sim/draventa-sim",
        "--scene Game --mode survival --script " DRAVENTA_CONTENT_DIR "/scripts/" + script +
            " --profile " + profile.Path().string() + " 2>/dev/null");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return one. With false as its last argument, parse marks bad output as discarded instead of
    // throwing.
    EXPECT_EQ(run.status, 0) << run.output;
    return nlohmann::json::parse(run.output, nullptr, false);
}

TEST(SurvivalRun, HidingBehindTheSofaSurvivesTheRoundWithItsRewards) {
    testing_support::TempDir profile;
    const nlohmann::json summary = PlaySurvival("survival-hide.jsonl", profile);
    EXPECT_EQ(summary["survival"]["result"], "survived") << summary.dump();
    EXPECT_EQ(summary["survival"]["timeLeft"], "0:00");
    EXPECT_EQ(summary["survival"]["coins"], 2000);
    EXPECT_EQ(summary["survival"]["diamonds"], 10);
    EXPECT_EQ(summary["coins"], 2000) << "the wallet holds what the round paid";
    EXPECT_EQ(summary["errors"], nlohmann::json::array());
}

TEST(SurvivalRun, WalkingIntoASearcherIsCaughtEarly) {
    testing_support::TempDir profile;
    const nlohmann::json summary = PlaySurvival("survival-caught.jsonl", profile);
    EXPECT_EQ(summary["survival"]["result"], "caught") << summary.dump();
    // Compares text, not time: "2:30" and "2:45" come after "2:3", while "2:29" comes before it.
    // This works while the minutes have one digit, as "10:00" would sort before "2:3".
    EXPECT_GT(summary["survival"]["timeLeft"].get<std::string>(), "2:3") << "caught in seconds";
    EXPECT_EQ(summary["survival"]["diamonds"], 0);
    EXPECT_EQ(summary["errors"], nlohmann::json::array());
}

}  // namespace

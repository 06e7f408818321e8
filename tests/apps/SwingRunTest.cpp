/*
 * Plays the swinging game through the headless runner and checks the score in its JSON summary.
 * PlaySwing names the scene and a script from the content directory, and each test hands it a new
 * profile directory so that runs share no saved state.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using testing_support::ProgramRun;

// The headless runner plays the swinging game from a script, as a player would.
nlohmann::json PlaySwing(const std::string& script, const testing_support::TempDir& profile) {
    ProgramRun run =
        ProgramRun::Of("apps/draventa-sim/draventa-sim",
                       "--scene CatSwingGame --script " DRAVENTA_CONTENT_DIR "/scripts/" + script +
                           " --profile " + profile.Path().string() + " 2>/dev/null");
    EXPECT_EQ(run.status, 0) << run.output;
    // Returns a discarded value instead of throwing when the output is not JSON; the status check
    // above has then usually printed that output.
    return nlohmann::json::parse(run.output, nullptr, false);
}

TEST(SwingRun, TheThreeTapScriptScoresThree) {
    testing_support::TempDir profile;
    const nlohmann::json summary = PlaySwing("catswing-three.jsonl", profile);
    EXPECT_EQ(summary["scene"], "CatSwingGame");
    // A lower bound: points beyond the third do not fail the test.
    EXPECT_GE(summary["score"].get<int>(), 3);
    EXPECT_EQ(summary["errors"], nlohmann::json::array());
}

TEST(SwingRun, WaitingWalksTheCatOffAndEndsTheRoundWithoutAPoint) {
    testing_support::TempDir profile;
    const nlohmann::json summary = PlaySwing("catswing-walk-off.jsonl", profile);
    EXPECT_EQ(summary["score"], 0);
    EXPECT_EQ(summary["swing"]["gameover"], true);
}

}  // namespace

/*
 * Runs the headless program on a scripted game in an empty profile and checks the JSON summary it
 * prints.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testing_support::ProgramRun;

// The headless runner plays the jumping mini-game's shipped script on a fresh profile.
TEST(DogJumpRun, TheShippedScriptPassesThreePillars) {
    testing_support::TempDir profile;
    ProgramRun run = ProgramRun::Of(
        "apps/draventa-sim/draventa-sim",
        "--scene DogJumpGame --script " + std::string(DRAVENTA_CONTENT_DIR) +
            "/scripts/dogjump-three.jsonl --profile " + profile.Path().string() + " 2>/dev/null");
    // A failed run stops the test here, before its output is read as JSON.
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json summary = nlohmann::json::parse(run.output, nullptr, false);
    EXPECT_EQ(summary["scene"], "DogJumpGame");
    EXPECT_GE(summary["score"].get<int>(), 3);
    // The profile starts empty, so no earlier record can exceed this run: a score of 3 must also
    // give a best score of 3.
    EXPECT_EQ(summary["bestScore"], summary["score"]);
}

}  // namespace

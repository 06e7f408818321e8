/*
 * The tests run the headless runner at a chosen moment and read coins, diamonds, owned items and
 * the final scene from its summary. Runs that share a profile folder act as one player coming back
 * later, so their order within a test matters. A run's expected exit status is part of each check,
 * since a script step that cannot be done is itself a result here.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

// Runs the headless runner on a profile at a moment, with a script of the game's content.
nlohmann::json RunAt(const testing_support::TempDir& profile, const std::string& now,
                     const std::string& arguments, int expectedStatus = 0) {
    // The summary is parsed whatever the status, so a caller that expects a failed step can still
    // read the coins from it.
    const testing_support::ProgramRun run = testing_support::ProgramRun::Of(
        "apps/draventa-sim/draventa-sim",
        arguments + " --now " + now + " --profile " + profile.Path().string() + " 2>/dev/null");
    EXPECT_EQ(run.status, expectedStatus) << run.output;
    return nlohmann::json::parse(run.output, nullptr, false);
}

std::string Script(const std::string& name) {
    return std::string(" --script ") + DRAVENTA_CONTENT_DIR + "/scripts/" + name;
}

bool OwnsItem(const nlohmann::json& summary, const std::string& item) {
    const auto& owned = summary["owned"];
    return std::find(owned.begin(), owned.end(), item) != owned.end();
}

TEST(RewardsRun, TheThirdDayOfPlayBringsItsCoinsAndEveryEarlierReward) {
    testing_support::TempDir profile;
    const nlohmann::json first = RunAt(profile, "2027-01-01T10:00:00Z", "--scene Loading --seconds 20");
    EXPECT_EQ(first["coins"], 400) << "the first-start gift only";
    const nlohmann::json third = RunAt(profile, "2027-01-03T10:00:00Z", "--scene Loading --seconds 20");
    EXPECT_EQ(third["scene"], "DavIruStart");
    EXPECT_TRUE(OwnsItem(third, "accs_nerdglasses"));
    // Nothing runs on the second day, yet the total grows from 400 to 5400, so this visit pays
    // 5000 coins.
    EXPECT_EQ(third["coins"], 5400);
}

TEST(RewardsRun, TheClockMovedOnInTheMenuOpensTheNextDayAndMovedBackPaysNothing) {
    testing_support::TempDir profile;
    const nlohmann::json summary =
        RunAt(profile, "2027-01-01T10:00:00Z", "--scene Loading" + Script("daily-rewards.jsonl"));
    EXPECT_TRUE(OwnsItem(summary, "accs_nerdglasses"));
    EXPECT_EQ(summary["coins"], 400);
    EXPECT_EQ(summary["diamonds"], 5);
}

TEST(RewardsRun, TheChestOpensOnlyOnceItsHourHasPassedWhileTheGameWasClosed) {
    testing_support::TempDir profile;
    RunAt(profile, "2027-01-01T10:00:00Z", "--scene Loading --seconds 5");
    const std::string chest = "--scene Loading" + Script("reward-chest.jsonl");
    constexpr int kStepFailed = 3;
    // Half an hour after the first run the script must fail at a step, with the 400 coins
    // untouched.
    EXPECT_EQ(RunAt(profile, "2027-01-01T10:30:00Z", chest, kStepFailed)["coins"], 400);
    const nlohmann::json claimed = RunAt(profile, "2027-01-01T11:31:00Z", chest);
    // The chest may pay in either currency, so both gains are added after taking off the 400 coins
    // and 5 diamonds held before. A claim of 100 coins would give 500 - 400 + 5 - 5 = 100.
    const int gained = claimed["coins"].get<int>() - 400 + claimed["diamonds"].get<int>() - 5;
    EXPECT_GT(gained, 0);
    const nlohmann::json again = RunAt(profile, "2027-01-01T11:32:00Z", chest, kStepFailed);
    EXPECT_EQ(again["coins"], claimed["coins"]) << "a fresh hour starts with the claim";
    // This moment lies before every earlier run on the profile, including the first.
    EXPECT_EQ(RunAt(profile, "2027-01-01T09:00:00Z", chest, kStepFailed)["coins"], claimed["coins"])
        << "a clock set back does not open it";
}

TEST(RewardsRun, TheTutorialReturnsToTheMenu) {
    testing_support::TempDir profile;
    const nlohmann::json summary =
        RunAt(profile, "2027-01-01T10:00:00Z", "--scene TutorialRoom" + Script("tutorial.jsonl"));
    EXPECT_EQ(summary["scene"], "DavIruStart");
}

TEST(RewardsRun, ABadMomentIsRefused) {
    // Month 13 does not exist. The error stream is merged into the output so that the message can
    // be searched for the option's name.
    const testing_support::ProgramRun run = testing_support::ProgramRun::Of(
        "apps/draventa-sim/draventa-sim", "--scene Loading --now 2027-13-01T10:00:00Z 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--now"), std::string::npos) << run.output;
}

}  // namespace

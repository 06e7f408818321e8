/*
 * Plays a scripted visit from the loading scene to house building, then starts the program again
 * to see whether the purchase was saved. Both runs share one profile folder, which links them, so
 * their order matters.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testing_support::ProgramRun;

// Searches the summary's list of owned ids for an exact match.
bool Owns(const nlohmann::json& summary, const std::string& id) {
    for (const auto& owned : summary["owned"])
        if (owned == id) return true;
    return false;
}

TEST(HouseBuildingRun, TheScriptGoesFromTheMenuToTheHouseAndBuysWhatItPlaces) {
    testing_support::TempDir dir;
    const std::string profile = "--profile " + (dir.Path() / "profile").string();
    ProgramRun run = ProgramRun::Of(
        "apps/draventa-sim/draventa-sim",
        "--scene Loading --script " DRAVENTA_CONTENT_DIR "/scripts/house-building.jsonl " +
            profile + " 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.output;
    nlohmann::json summary = nlohmann::json::parse(run.output);
    EXPECT_EQ(summary["scene"], "BuildHouse");
    EXPECT_TRUE(Owns(summary, "housepurchaseitem_sofapurple")) << "bought with coins";
    EXPECT_TRUE(Owns(summary, "housepurchaseitem_lampgreen")) << "unlocked by an advert";
    // The sum is 2100, so a sofa charged twice or an advert left unpaid would show here even if
    // both items are owned.
    EXPECT_EQ(summary["coins"], 400 - 300 + 2000) << "the start gift, the sofa, the advert";

    // No script runs this time, so the sofa can only come from the profile the first run wrote.
    ProgramRun again = ProgramRun::Of("apps/draventa-sim/draventa-sim",
                                      "--scene BuildHouse --seconds 1 " + profile + " 2>/dev/null");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(Owns(nlohmann::json::parse(again.output), "housepurchaseitem_sofapurple"));
}

}  // namespace

/*
 * Each test runs the headless runner as its own process and checks the exit status together with
 * what the run leaves behind: a JSON summary, an event file in the profile or an error text. The
 * successful runs go through one helper that turns the program's output into JSON. The redirect
 * test pairs a run against a local web server with one that names no web base, so the difference
 * comes from the served answer.
 */
#include "tests/support/LocalWebServer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using testing_support::ProgramRun;

constexpr const char* kSim = "apps/draventa-sim/draventa-sim";

nlohmann::json Summary(const std::string& arguments) {
    ProgramRun run = ProgramRun::Of(kSim, arguments + " 2>/dev/null");
    EXPECT_EQ(run.status, 0) << run.output;
    // Unparsable output gives a discarded value instead of an exception here; the first member
    // lookup on it then throws and fails the test.
    return nlohmann::json::parse(run.output, nullptr, false);
}

TEST(OutsideServicesRun, TheLoadingSceneReachesTheNextScene) {
    nlohmann::json summary = Summary("--scene Loading --seconds 5");
    EXPECT_EQ(summary["scene"], "DavIruStart");
}

TEST(OutsideServicesRun, AHousePlaythroughLeavesItsLevelEventInTheProfile) {
    testing_support::TempDir profile;
    Summary("--scene Game --script " DRAVENTA_CONTENT_DIR
            "/scripts/house-playthrough.jsonl "
            "--profile " +
            profile.Path().string());
    std::ifstream in(profile.Path() / "analytics.jsonl");
    bool level = false;
    // Once a level event is found the short circuit stops parsing; before that, a malformed line
    // throws and fails the test.
    for (std::string line; std::getline(in, line);)
        level = level || nlohmann::json::parse(line)["name"] == "level";
    EXPECT_TRUE(level);
}

TEST(OutsideServicesRun, ARedirectAnswerTakesTheHousesControlsAway) {
    testing_support::LocalWebServer server;
    server.Serve("/apps/tulbrek/config.txt", {200, "redirect=true", 0});
    nlohmann::json summary = Summary("--scene Game --seconds 2 --web-base " + server.baseUrl());
    EXPECT_FALSE(summary["components"].contains("OnScreenJoystick"));
    nlohmann::json offline = Summary("--scene Game --seconds 2");
    EXPECT_TRUE(offline["components"].contains("OnScreenJoystick"));
}

TEST(OutsideServicesRun, ABadWebAddressIsRefusedWithStatusTwo) {
    ProgramRun run = ProgramRun::Of(kSim, "--scene Game --web-base ftp://example.org 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--web-base"), std::string::npos) << run.output;
}

}  // namespace

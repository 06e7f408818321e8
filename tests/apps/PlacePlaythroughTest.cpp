/*
 * One parameterised test plays each listed place with its script in a temporary profile and judges
 * the JSON summary the runner prints. The run must exit with 0, reach a progress of at least 0.9
 * and report no errors or warnings. When the table names an unlock, that item must also be among
 * the things the profile owns. A new place needs only a row in the table and a script in the
 * content folder.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

using testing_support::ProgramRun;

/// A place, the script that plays it and the place its win unlocks (empty: nothing new).
struct PlaceRun {
    const char* scene;
    const char* script;
    // Must point to a string, never null, because the test reads its first character.
    const char* unlocks;
};

class PlacePlaythrough : public testing::TestWithParam<PlaceRun> {};

// Each place is played from a fresh profile as a player would, and must be all but won.
TEST_P(PlacePlaythrough, ThePlaythroughWinsThePlaceAndUnlocksTheNext) {
    const PlaceRun& place = GetParam();
    testing_support::TempDir profile;
    ProgramRun run = ProgramRun::Of(
        "apps/draventa-sim/draventa-sim",
        std::string("--scene ") + place.scene + " --script " DRAVENTA_CONTENT_DIR "/scripts/" +
            place.script + " --profile " + profile.Path().string() + " 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json summary = nlohmann::json::parse(run.output, nullptr, false);
    EXPECT_GE(summary["progress"].get<double>(), 0.9) << summary.dump();
    EXPECT_EQ(summary["errors"], nlohmann::json::array());
    EXPECT_EQ(summary["warnings"], nlohmann::json::array());
    // An empty unlock ends the test here, as for FastFood; a Game run goes on and must find
    // place_garden in the owned list.
    if (*place.unlocks == '\0') return;
    const auto& owned = summary["owned"];
    EXPECT_NE(std::find(owned.begin(), owned.end(), place.unlocks), owned.end()) << owned.dump();
}

// The scene name becomes the test's name, so each scene may appear once and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Places, PlacePlaythrough,
                         testing::Values(PlaceRun{"Game", "house-playthrough.jsonl", "place_garden"},
                                         PlaceRun{"Beach", "Beach-playthrough.jsonl", "place_supermarket"},
                                         PlaceRun{"Supermarket", "Supermarket-playthrough.jsonl", ""},
                                         PlaceRun{"Garden1", "Garden1-playthrough.jsonl", "place_school"},
                                         PlaceRun{"Classroom", "Classroom-playthrough.jsonl", "place_farm"},
                                         PlaceRun{"Farm", "Farm-playthrough.jsonl", "place_playground"},
                                         PlaceRun{"FastFood", "FastFood-playthrough.jsonl", ""},
                                         PlaceRun{"NatureOutdoor", "NatureOutdoor-playthrough.jsonl", ""},
                                         PlaceRun{"Playground", "Playground-playthrough.jsonl", ""}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace

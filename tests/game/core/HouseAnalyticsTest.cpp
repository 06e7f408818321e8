/*
 * Loads the Game scene from the content folder with a JSON-lines analytics sink installed, and
 * checks that one frame leaves exactly one level event in the file.
 */
#include "engine/runtime/Runtime.h"
#include "game/GameInstall.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

class HouseAnalyticsTest : public place_testing::FreshProcess {};

TEST_F(HouseAnalyticsTest, AHouseVisitWritesItsLevelEventAsAJsonLine) {
    testing_support::TempDir folder;
    {
        engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
        game::InstallGame(runtime);
        auto analytics = std::make_shared<platform::JsonLinesAnalytics>(folder.Path());
        // Set after InstallGame and before the scene loads, so that the event of this visit
        // reaches this sink.
        runtime.services().Set<platform::Analytics>(analytics);
        ASSERT_TRUE(runtime.scenes().LoadNow("Game"));
        runtime.Run(1, 0.02f);
        // Must come before the file is read, so that the event is written out by then.
        analytics->Drain();
    }
    std::ifstream in(folder.Path() / "analytics.jsonl");
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "level");
    EXPECT_EQ(events[0]["data"], (nlohmann::json{{"name", "Game"}}));
    EXPECT_TRUE(events[0]["time"].is_number());
}

}  // namespace

/*
 * Checks where shadows are decided: by the place that starts, and by the quality level of the
 * device. The place tests read both the device setting and the collected scene view, because the
 * view is what carries the setting on to drawing.
 */
#include "engine/device/DeviceInfo.h"
#include "engine/graphics/SceneView.h"
#include "tests/game/core/PlaceFixture.h"

#include <gtest/gtest.h>

namespace {

using place_testing::Place;
using place_testing::PlaceDocument;

class PlaceShadowsTest : public place_testing::FreshProcess {};

TEST_F(PlaceShadowsTest, APlaceTurnsShadowsOffButTheTutorialLeavesThem) {
    // The light asks for shadows itself, so a false result must come from the place and not from
    // the scene's content.
    const nlohmann::json sun = {{"name", "Sun"},
                                {"components", {{{"type", "Light"}, {"shadows", true}}}}};
    const nlohmann::json camera = {
        {"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}};
    for (const auto& [sceneName, shadows] :
         {std::pair<std::string, bool>{"Farm", false}, {"TutorialRoom", true}}) {
        // gtest prepares the fixture once per test, so the loop prepares it again for each scene;
        // otherwise the first place's shadow setting could carry over.
        SetUp();
        Place place(sceneName, PlaceDocument({sun, camera}));
        EXPECT_EQ(engine::DeviceInfo::Of(place.runtime().services()).shadows, shadows) << sceneName;
        EXPECT_EQ(engine::CollectSceneView(place.scene()).settings.shadows, shadows) << sceneName;
        TearDown();
    }
}

TEST(QualityLevelTest, TheLowestTwoLevelsHaveNoShadows) {
    engine::DeviceInfo device;
    for (int level = 0; level < static_cast<int>(engine::DeviceInfo::kQualityNames.size());
         ++level) {
        device.SetQualityLevel(level);
        // Levels 0 and 1 must give false, and 2 and above true.
        EXPECT_EQ(device.shadows, level >= 2) << level;
    }
    // The loop leaves the device on its highest level, so the option has to turn shadows off
    // again.
    EXPECT_EQ(device.SetOption("--quality", "Low"), "");
    EXPECT_FALSE(device.shadows);
}

}  // namespace

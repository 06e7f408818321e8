/*
 * Checks the loading screen in two ways: the label text for given progress values, and a whole run
 * from the Loading scene to the menu on a device with little memory.
 */
#include "engine/device/DeviceInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "game/GameInstall.h"
#include "game/frontend/Loading.h"
#include "tests/game/core/PlaceFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(LoadingLabelTest, CountsUpToEightyPercentThenJustSaysLoading) {
    EXPECT_EQ(game::Loading::ProgressText(0), "Loading... 0%");
    // Percentages are cut off, not rounded: 45.6 shows as 45%.
    EXPECT_EQ(game::Loading::ProgressText(0.456f), "Loading... 45%");
    EXPECT_EQ(game::Loading::ProgressText(0.79f), "Loading... 79%");
    EXPECT_EQ(game::Loading::ProgressText(0.8f), "Loading...");
    EXPECT_EQ(game::Loading::ProgressText(1), "Loading...");
}

class LoadingSceneTest : public place_testing::FreshProcess {};

TEST_F(LoadingSceneTest, ASmallDeviceLoadsTheNextSceneInStepsWithHalfSizeTextures) {
    engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
    game::InstallGame(runtime);
    engine::DeviceInfo& device = engine::DeviceInfo::Of(runtime.services());
    // Has to be set before the scene loads, as the reduced texture settings checked below depend
    // on it.
    device.memoryMb = 1024;
    // Two objects a frame stretch the load over many frames; otherwise the label might never show
    // the steps in between.
    runtime.scenes().SetAsyncBudget({.objectsPerFrame = 2});
    ASSERT_TRUE(runtime.scenes().LoadNow("Loading"));
    std::set<std::string> labels;
    // At most 250 frames of 0.02 s, or 5 s, so a stuck load ends in a failed check.
    for (int frame = 0; frame < 250 && runtime.scenes().activeSceneName() == "Loading"; ++frame) {
        runtime.Tick(0.02f);
        // The Tick may just have switched scenes, and the label exists only in the old one.
        if (runtime.scenes().activeSceneName() == "Loading")
            labels.insert(runtime.activeScene()
                              ->FindByPath("Canvas/LoadingLabel")
                              ->GetComponent<engine::Text>()
                              ->text);
    }
    EXPECT_EQ(runtime.scenes().activeSceneName(), "DavIruStart");
    EXPECT_EQ(device.textureLimit, 1);
    EXPECT_FALSE(device.anisotropicFiltering);
    // The label counted through several real steps before it stopped at "Loading...".
    size_t counted = 0;
    // Adds one for each distinct label with a percent sign.
    for (const std::string& label : labels) counted += label.find('%') != std::string::npos;
    EXPECT_GE(counted, 3u);
    EXPECT_TRUE(labels.count("Loading..."));
}

}  // namespace

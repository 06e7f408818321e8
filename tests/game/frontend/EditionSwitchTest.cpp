/*
 * Builds one scene with an object for each edition switch, runs a frame and checks which objects
 * are still active, and so which edition the game behaves as.
 */
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(EditionSwitchTest, ThisEditionHidesOnlyTheOtherEditionsObjects) {
    // Pairs a component type with whether its object stays active; the type doubles as the
    // object's name, so the same table builds the scene and checks it.
    const std::pair<const char*, bool> switches[] = {{"HideForNonAmazonUnderground", false},
                                                     {"HideNotAmazonUnderground", false},
                                                     {"HideForNotTulbrek", false},
                                                     {"HideForNotXmas", false},
                                                     {"HideForAmazonAppstore", true},
                                                     {"HideForAmazonUnderground", true},
                                                     {"HideForTulbrek", true},
                                                     {"HideForTulbrekAndroid", true},
                                                     {"ShowForTulbrek", true},
                                                     {"AltTextForTulbrek", true}};
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& [type, shown] : switches)
        objects.push_back({{"name", type}, {"components", {{{"type", type}}}}});
    // Without an Env value HideByEnv hides its object, while the one with Env "IOS" stays visible.
    objects.push_back({{"name", "Android"}, {"components", {{{"type", "HideByEnv"}}}}});
    objects.push_back({{"name", "IOS"}, {"components", {{{"type", "HideByEnv"}, {"Env", "IOS"}}}}});
    testing_support::SceneHarness harness(nlohmann::json({{"objects", objects}}).dump());
    // Checked before the first Step, so that the object cannot show for even one frame; the other
    // switches are checked after it.
    EXPECT_FALSE(harness.Object("HideForNotXmas").activeSelf()) << "hidden when created";
    harness.Step();
    for (const auto& [type, shown] : switches)
        EXPECT_EQ(harness.Object(type).activeSelf(), shown) << type;
    EXPECT_FALSE(harness.Object("Android").activeSelf());
    EXPECT_TRUE(harness.Object("IOS").activeSelf());
}

}  // namespace

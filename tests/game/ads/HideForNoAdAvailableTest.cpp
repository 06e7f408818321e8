/*
 * Checks that a watcher component switches another object on and off with the availability of
 * adverts, looking again only at its set interval.
 */
#include "game/ads/AdServiceManager.h"
#include "platform/ads/RecordingAdvertService.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(HideForNoAdAvailableTest, ShowsTheButtonExactlyWhileAnAdvertIsAvailable) {
    testing_support::SceneHarness harness(R"({"objects": [
      {"name": "FreeCoins"},
      {"name": "Watcher", "components": [{"type": "HideForNoAdAvailable", "DisableObject": "FreeCoins",
                                          "IsRewarded": true, "CheckFrequency": 2}]}
    ]})");
    engine::Services& services = harness.runtime().services();
    auto service = std::make_shared<platform::RecordingAdvertService>();
    service->loaded = false;  // as with --no-ads
    services.Set<platform::AdvertService>(service);
    // Both services are in place before the first Step, after which the button must already be
    // hidden.
    services.Set(std::make_shared<game::AdServiceManager>(services, ""));
    harness.Step();
    EXPECT_FALSE(harness.Object("FreeCoins").activeSelf());
    service->loaded = true;
    harness.RunSeconds(1);
    EXPECT_FALSE(harness.Object("FreeCoins").activeSelf()) << "not checked again before 2 s";
    // 2.1 s in all since the first check, just past the CheckFrequency of 2.
    harness.RunSeconds(1.1f);
    EXPECT_TRUE(harness.Object("FreeCoins").activeSelf());
}

}  // namespace

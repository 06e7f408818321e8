/*
 * Checks when adverts are shown, refused and counted, and that rewards are paid even when no
 * advert can be shown. Requests go from the mediation through the service manager to a recording
 * advert service, whose list of shown adverts is compared before and after. Time comes from a
 * local variable that the mediation reads through a lambda, so the tests jump minutes ahead
 * without waiting. The recording services are registered and the manager initialised before the
 * mediation is built.
 */
#include "engine/core/Services.h"
#include "engine/device/DeviceInfo.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdServiceManager.h"
#include "platform/ads/RecordingAdvertService.h"
#include "platform/analytics/RecordingAnalytics.h"

#include <gtest/gtest.h>

namespace {

using platform::AdvertKind;

enum class Ask { Interstitial, Forced, Rewarded };

struct Request {
    // Counted from the test's start, which the clock shows as 1000.
    double atSeconds;
    Ask ask;
    bool shown;
};

struct PacingCase {
    const char* name;
    int memoryMb;
    std::vector<Request> requests;
};

class AdPacingTest : public testing::TestWithParam<PacingCase> {};

TEST_P(AdPacingTest, ShowsAndCountsAsPaced) {
    const PacingCase& c = GetParam();
    engine::Services services;
    engine::DeviceInfo::Of(services).memoryMb = c.memoryMb;
    auto service = std::make_shared<platform::RecordingAdvertService>();
    auto analytics = std::make_shared<platform::RecordingAnalytics>();
    services.Set<platform::AdvertService>(service);
    services.Set<platform::Analytics>(analytics);
    game::AdServiceManager wrapper(services, "");
    wrapper.Init();
    double now = 1000;
    // The lambda holds a reference to now, so assigning to the variable moves the mediation's
    // clock; now must outlive the mediation.
    game::AdMediation pacing(services, wrapper, [&now] { return now; });

    int expectedCount = 0;
    for (const Request& request : c.requests) {
        now = 1000 + request.atSeconds;
        // Taking the difference ties each advert to its own request, so one shown at the wrong
        // moment cannot make up for one left out elsewhere.
        const size_t before = service->shown.size();
        int rewards = 0;
        if (request.ask == Ask::Rewarded)
            pacing.ShowRewardedAd([&rewards] { ++rewards; });
        else
            pacing.ShowInterstitalAd(request.ask == Ask::Forced);
        EXPECT_EQ(service->shown.size() - before, request.shown ? 1u : 0u)
            << "request at " << request.atSeconds << " s";
        // The reward is due exactly once even where the table expects no advert, as in the low
        // memory case.
        if (request.ask == Ask::Rewarded) {
            EXPECT_EQ(rewards, 1) << "the recording service's adverts are always watched";
        }
        if (request.shown) ++expectedCount;
    }
    // Forced and rewarded adverts count as well as paced ones, and each shown advert sends one
    // event whose parameter is the running total.
    EXPECT_EQ(pacing.pacing().numAdsShown, expectedCount);
    ASSERT_EQ(analytics->events.size(), static_cast<size_t>(expectedCount));
    if (expectedCount > 0) {
        EXPECT_EQ(analytics->events.back().name, "AdShown");
        EXPECT_EQ(
            analytics->events.back().parameters,
            (platform::Analytics::Parameters{{"NumAdsShown", std::to_string(expectedCount)}}));
    }
}

// In the first case 240 s is exactly 180 s after the forced advert and is still refused, while
// 240.5 s passes. A rewarded advert also holds back the next interstitial, as the request at 2 s
// shows. The memory limit includes 1024 itself and stops forced and rewarded adverts too. Case
// names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, AdPacingTest,
    testing::Values(
        PacingCase{"FirstShownThenTooSoonThenForced",
                   4096,
                   {{0, Ask::Interstitial, true},
                    {60, Ask::Interstitial, false},
                    {60, Ask::Forced, true},
                    {240, Ask::Interstitial, false},
                    {240.5, Ask::Interstitial, true}}},
        PacingCase{
            "LowMemoryShowsNothing",
            1024,
            {{0, Ask::Interstitial, false}, {0, Ask::Forced, false}, {0, Ask::Rewarded, false}}},
        PacingCase{"JustAboveLowMemoryShows", 1025, {{0, Ask::Interstitial, true}}},
        PacingCase{
            "RewardedIgnoresPacing",
            4096,
            {{0, Ask::Rewarded, true}, {1, Ask::Rewarded, true}, {2, Ask::Interstitial, false}}},
        PacingCase{"RegainedFocusTenMinutesLater",
                   4096,
                   {{0, Ask::Interstitial, true}, {600, Ask::Interstitial, true}}}),
    [](const testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

TEST(AdMediationTest, RegainingFocusAfterAnAdvertAsksForOneTwoSecondsLater) {
    engine::Services services;
    auto service = std::make_shared<platform::RecordingAdvertService>();
    services.Set<platform::AdvertService>(service);
    game::AdServiceManager wrapper(services, "");
    wrapper.Init();
    double now = 50;
    game::AdMediation pacing(services, wrapper, [&now] { return now; });
    pacing.OnApplicationFocus(true);
    // Longer than the two-second delay, so a request wrongly scheduled by the focus would be
    // served here.
    now += 5;
    pacing.ServeDueRequest();
    EXPECT_TRUE(service->shown.empty()) << "no advert yet in this process: nothing scheduled";

    pacing.ShowInterstitalAd(false);
    // Long enough for the pacing to allow another advert, which leaves the two-second delay as the
    // only thing under test.
    now += 600;
    pacing.OnApplicationFocus(true);
    // 1.9 s after the focus is too early; the next step brings it to 2.1 s.
    now += 1.9;
    pacing.ServeDueRequest();
    EXPECT_EQ(service->shown.size(), 1u);
    now += 0.2;
    pacing.ServeDueRequest();
    // The first call used up the request, so this one must show nothing.
    pacing.ServeDueRequest();
    EXPECT_EQ(service->shown.size(), 2u);
    EXPECT_EQ(pacing.pacing().numAdsShown, 2);
}

TEST(AdServiceManagerTest, NoAdvertsMeansNoneAvailableAndRewardsStillPaid) {
    engine::Services services;
    auto service = std::make_shared<platform::RecordingAdvertService>();
    service->loaded = false;
    services.Set<platform::AdvertService>(service);
    game::AdServiceManager wrapper(services, "");
    wrapper.Init();
    game::AdMediation pacing(services, wrapper);
    EXPECT_FALSE(wrapper.AdAvailable(true));
    EXPECT_FALSE(wrapper.AdAvailable(false));
    bool paid = false;
    pacing.ShowRewardedAd([&paid] { paid = true; });
    // The reward is paid before ShowRewardedAd returns, with nothing to wait for.
    EXPECT_TRUE(paid);
    EXPECT_TRUE(service->shown.empty());
}

}  // namespace

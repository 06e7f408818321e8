#include "engine/settings/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "platform/ads/DesktopAdvertService.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using platform::AdvertKind;
using platform::DesktopAdvertService;

// The store belongs to the fixture, not to the service, so a second Install in the same test acts
// like a restart with the saved preferences kept.
class DesktopAdvertServiceTest : public testing::Test {
protected:
    // A service over the harness's scenes, installed as the process's advertising service.
    std::shared_ptr<DesktopAdvertService> Install(bool available = true) {
        auto service = std::make_shared<DesktopAdvertService>(
            harness_.runtime().scenes(), *store_,
            std::vector<platform::PromotionCard>{{"Visit the Farm", "Hay!"}}, available);
        // Registered under the interface and then under its own type, so that both lookups reach
        // the same object.
        harness_.runtime().services().Set<platform::AdvertService>(service);
        harness_.runtime().services().Set(service);
        service->Initialise({"", 7, true});
        harness_.Step();
        return service;
    }
    // Shows a rewarded advert and remembers how it closed.
    void ShowRewarded(DesktopAdvertService& service) {
        // The callback receives whether the advert was watched to the end; the results collect in
        // order of closing.
        service.Show(AdvertKind::RewardedVideo, "default",
                     [this](bool completed) { closes_.push_back(completed); });
        harness_.Step();
    }
    bool Press(std::string_view button) { return engine::Button::Press(harness_.scene(), button); }

    testing_support::SceneHarness harness_{R"({"objects": [{"name": "Place"}]})"};
    std::shared_ptr<engine::PreferenceStore> store_ = engine::PreferenceStore::InMemory();
    std::vector<bool> closes_;
};

TEST_F(DesktopAdvertServiceTest, ConsentIsAskedOnceAndKept) {
    auto first = Install();
    ASSERT_TRUE(first->askingConsent());
    ASSERT_NE(harness_.scene().Find("AdvertConsent"), nullptr);
    ASSERT_TRUE(Press("Yes"));
    harness_.Step();
    // Comparing with an optional also fails if no answer has been recorded at all.
    EXPECT_EQ(first->consent(), std::optional<bool>(true));
    EXPECT_EQ(harness_.scene().Find("AdvertConsent"), nullptr);

    auto second = Install();
    EXPECT_FALSE(second->askingConsent());
    EXPECT_EQ(harness_.scene().Find("AdvertConsent"), nullptr);
}

TEST_F(DesktopAdvertServiceTest, ARewardedAdvertClosedEarlyPaysNothing) {
    // Answers the consent question beforehand, so its panel doesn't stand in the way of the
    // advert.
    store_->SetInt(DesktopAdvertService::ConsentKey, 1);
    auto service = Install();
    ShowRewarded(*service);
    // Half the required time, so this close reports false. The second advert runs half a second
    // past the requirement and reports true.
    harness_.RunSeconds(DesktopAdvertService::RewardedSeconds / 2);
    ASSERT_TRUE(Press("Close"));
    // Lets the first advert finish closing before the next is shown, as only one can be open at a
    // time.
    harness_.Step();
    ShowRewarded(*service);
    harness_.RunSeconds(DesktopAdvertService::RewardedSeconds + 0.5f);
    ASSERT_TRUE(Press("Close"));
    harness_.Step();
    EXPECT_EQ(closes_, (std::vector<bool>{false, true}));
    EXPECT_EQ(harness_.scene().Find("AdvertPanel"), nullptr);
}

TEST_F(DesktopAdvertServiceTest, AnOpenAdvertFollowsIntoTheNextScene) {
    store_->SetInt(DesktopAdvertService::ConsentKey, 1);
    auto service = Install();
    service->Show(AdvertKind::Interstitial, "default", {});
    EXPECT_FALSE(service->IsLoaded(AdvertKind::Interstitial)) << "one advert at a time";
    // The panel was made for the old scene, so finding it after the switch means the service
    // carried it over or built it anew.
    harness_.runtime().scenes().Activate(harness_.runtime().CreateScene("Next"));
    harness_.Step();
    EXPECT_NE(harness_.scene().Find("AdvertPanel"), nullptr);
}

TEST_F(DesktopAdvertServiceTest, SwitchedOffItNeitherAsksNorShows) {
    // No consent is stored here, so a service that was switched on would ask; switched off, it
    // stays silent and ignores both requests.
    auto service = Install(false);
    service->Show(AdvertKind::Interstitial, "default", {});
    service->Show(AdvertKind::Banner, "default", {});
    harness_.Step();
    EXPECT_FALSE(service->askingConsent());
    EXPECT_FALSE(service->IsLoaded(AdvertKind::Interstitial));
    EXPECT_EQ(service->openAdvert(), nullptr);
    EXPECT_EQ(harness_.scene().Find("AdvertBanner"), nullptr);
}

}  // namespace

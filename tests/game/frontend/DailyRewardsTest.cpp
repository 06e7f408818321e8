/*
 * Checks which daily rewards are delivered when the menu is opened at chosen moments after a first
 * start, and how the window shows them. A fixed wall clock decides which days are due, while
 * simulated frames let the deliveries run. Each opening builds a new menu, but the stored settings
 * and the recording analytics carry over within a test, so repeated returns act like one player
 * coming back. Deliveries are read from the "reward" events, and their effects from the wallet and
 * the unlocked items.
 */
#include "engine/calendar/DateTimeFormat.h"
#include "engine/calendar/WallClock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/DailyRewardsHandler.h"
#include "game/frontend/ItemUnlocks.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "tests/game/core/PlaceFixture.h"

#include <string>
#include <vector>

namespace {

using game::ItemUnlocks;

// Written in full round-trip form with seven decimals and an offset, because a test compares the
// stored start date with this text character by character.
constexpr const char* kFirstStart = "2027-01-01T10:00:00.0000000+01:00";

// The calendar with its window and three tiles (the first three calendar entries).
nlohmann::json RewardsDocument() {
    // The tile names go into both the tree and the panel paths, so "Day0" under Window is found as
    // "Window/Day0".
    nlohmann::json tiles = nlohmann::json::array();
    nlohmann::json panels = nlohmann::json::array();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Day" + std::to_string(i);
        tiles.push_back({{"name", name},
                         {"children",
                          {{{"name", "BG"}, {"components", {{{"type", "Image"}}}}},
                           {{"name", "TitleText"}, {"components", {{{"type", "Text"}}}}}}}});
        panels.push_back("Window/" + name);
    }
    return {{"objects",
             {{{"name", "Rewards"},
               {"components",
                {{{"type", "DailyRewardsHandler"},
                  {"DailyRewardPanel", "Window"},
                  {"RewardPanels", panels},
                  {"ParticleEffect", "Celebration"}}}}},
              {{"name", "Window"}, {"active", false}, {"children", tiles}},
              {{"name", "Celebration"}, {"active", false}}}}};
}

// Dereferences the parse result unchecked, so it is only for literals known to parse.
engine::DateTime At(const char* text) {
    return *engine::DateTimeFormat::ParseRoundTrip(text);
}

// Opens the menu at a moment after the first start and lets its deliveries run out.
class DailyRewardsTest : public place_testing::FreshProcess {
protected:
    // The clock and the analytics must be in place before Load, since the scene's start already
    // works with them. The 40 seconds leave room for the longest delivery here, five rewards at
    // one a second, and for the window to close.
    void OpenMenuHoursAfterFirstStart(double hours) {
        engine::WallClock::SetFixed(At(kFirstStart).AddSeconds(hours * 3600));
        menu_ = std::make_unique<place_testing::Place>(DRAVENTA_CONTENT_DIR);
        menu_->runtime().services().Set<platform::Analytics>(analytics_);
        menu_->Load("DavIruStart", RewardsDocument());
        menu_->RunSeconds(40);
    }
    // Gives the days in order of delivery over all menus opened in the test, since analytics_ is
    // shared by them; a caller has to skip those it has already seen.
    std::vector<std::string> DaysReported() const {
        std::vector<std::string> days;
        for (const auto& event : analytics_->events)
            if (event.name == "reward") days.push_back(event.parameters.at(0).second);
        return days;
    }
    // The menu goes first, so that its objects are not left running on process state that has been
    // reset.
    void TearDown() override {
        menu_.reset();
        engine::ProcessState::Reset();
    }

    std::unique_ptr<place_testing::Place> menu_;
    std::shared_ptr<platform::RecordingAnalytics> analytics_ =
        std::make_shared<platform::RecordingAnalytics>();
};

// A day's reward falls due only after more than that many full days: 24 hours give nothing, 30
// hours give day 1, and 30 + 120 = 150 hours, or 6.25 days, give days 2 to 6 in one visit. The
// order of the rows matters, as each builds on what the earlier ones delivered.
TEST_F(DailyRewardsTest, ReturnsDeliverWhatFellDueOnceEach) {
    struct Return {
        double hours;
        std::vector<std::string> days;
        std::int32_t coins;
        std::int32_t diamonds;
    };
    // Each return counts from the same first start; the rewards it adds are the new events.
    const Return returns[] = {
        {0, {}, 0, 0},                                   // first start: Sammy after 3 s
        {24, {}, 0, 0},                                  // exactly a day: day 1 not yet
        {30, {"day_1"}, 0, 0},                           // day 2 of play: the glasses
        {31, {}, 0, 0},                                  // the same day again: nothing
        {-48, {}, 0, 0},                                 // clock set two days back: nothing
        {30 + 24 * 5, {"day_2", "day_3", "day_4", "day_5", "day_6"}, 5000, 25},  // five days away
        {29, {}, 5000, 25},                              // clock back again: nothing twice
    };
    // Number of events already accounted for. The slice from here on holds just the current
    // return's rewards, so a repeated delivery shows up as an extra day.
    size_t seen = 0;
    for (const Return& r : returns) {
        SCOPED_TRACE(testing::Message() << "return after " << r.hours << " hours");
        OpenMenuHoursAfterFirstStart(r.hours);
        const std::vector<std::string> all = DaysReported();
        // Compares the whole slice, which also fixes the order in which several missed days are
        // handed out.
        EXPECT_EQ(std::vector<std::string>(all.begin() + seen, all.end()), r.days);
        seen = all.size();
        // Coins and diamonds are running totals, not gains: the last row still expects 5000 and 25
        // although it delivers nothing.
        EXPECT_EQ(ItemUnlocks::GetNumCoins(), r.coins);
        EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), r.diamonds);
        EXPECT_FALSE(menu_->Object("Window").activeSelf()) << "the window closes by itself";
    }
    for (const char* item :
         {"pet_sammy", "accs_nerdglasses", "pet_panda", "accs_crown", "pet_oreo"})
        EXPECT_TRUE(ItemUnlocks::CheckUnlocked(item)) << item;
    EXPECT_FALSE(ItemUnlocks::CheckUnlocked("accs_toon glasses pink")) << "day 7 has not come";
    // Neither later returns nor a clock set back may move the start date, or all due days would
    // shift.
    EXPECT_EQ(game::SettingsStore::GetString("DailyRewardStartTimePref"), kFirstStart);
}

TEST_F(DailyRewardsTest, TheWindowTicksDeliveredTilesAndShowsRewardsOneASecond) {
    // Only records the start date; nothing is due yet.
    OpenMenuHoursAfterFirstStart(0);
    // Three days and a minute later days 1 to 3 are due, the minute taking the time past the exact
    // boundary at which day 3 would still be withheld.
    engine::WallClock::SetFixed(At(kFirstStart).AddSeconds(3 * 86400 + 60));
    menu_ = std::make_unique<place_testing::Place>(DRAVENTA_CONTENT_DIR);
    menu_->runtime().services().Set<platform::Analytics>(analytics_);
    menu_->Load("DavIruStart", RewardsDocument());
    // Far enough for the first reward but not the second, so the delivery is caught halfway.
    menu_->RunSeconds(2.1f);
    EXPECT_TRUE(menu_->Object("Window").activeSelf());
    EXPECT_EQ(menu_->Get<engine::Text>("Window/Day0/TitleText").text, "\u2714");
    EXPECT_EQ(DaysReported(), std::vector<std::string>{"day_1"});
    menu_->RunSeconds(1);
    EXPECT_EQ(DaysReported().size(), 2u) << "day 2 a second later";
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 5000) << "given before its animation";
    // Asks for the panel again while day 3 is still outstanding. The totals must end at three
    // events, 5000 coins and 25 diamonds, as if it had not been asked.
    menu_->Get<game::DailyRewardsHandler>("Rewards").ShowRewardsPanel();
    menu_->RunSeconds(10);
    EXPECT_EQ(DaysReported().size(), 3u) << "a check during the delivery gives nothing twice";
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 5000);
    EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), 25);
}

TEST_F(DailyRewardsTest, AnUnreadableStartDateGivesNothingAndIsKept) {
    game::SettingsStore::SetString("DailyRewardStartTimePref", "not a date");
    // With a readable date thirty days back rewards would be due, so an empty list shows that the
    // bad text stopped them.
    OpenMenuHoursAfterFirstStart(24 * 30);
    EXPECT_TRUE(DaysReported().empty());
    // The text must not be replaced by today's date, which would silently restart the calendar.
    EXPECT_EQ(game::SettingsStore::GetString("DailyRewardStartTimePref"), "not a date");
    EXPECT_TRUE(log_.Contains("DailyRewardStartTimePref"));
}

}  // namespace

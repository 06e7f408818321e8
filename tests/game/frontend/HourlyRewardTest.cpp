/*
 * Runs a one-minute reward chest through claiming, closing and reopening the game, and a clock set
 * back. While the menu is open, time passes through simulated frames; time spent closed comes from
 * the difference between the fixed wall clock at quitting and at the next opening. The chest's
 * saved state outlives the menu object, so Quit followed by Open stands for a restart.
 */
#include "engine/calendar/DateTimeFormat.h"
#include "engine/calendar/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/HourlyReward.h"
#include "game/frontend/ItemUnlocks.h"
#include "tests/game/core/PlaceFixture.h"

namespace {

using game::ItemUnlocks;

// The wall clock stays at this moment while frames run, so it is both the opening and the closing
// time.
const engine::DateTime kClosed =
    *engine::DateTimeFormat::ParseRoundTrip("2027-01-01T10:00:00.0000000+00:00");

// One coin prize and one diamond prize of different size, so that the amount gained tells which
// one was drawn.
nlohmann::json ChestDocument() {
    return nlohmann::json::parse(R"({"objects": [
  {"name": "Chest", "components": [{"type": "HourlyReward", "rewardTimeInMinutes": 1,
    "timerText": "Timer", "claimRewardBtn": "Dialog/Claim", "UnlockText": "Dialog/Unlock",
    "RewardNameText": "Dialog/RewardName", "Coins": [100], "Diamonds": [7]}]},
  {"name": "Timer", "components": [{"type": "Text"}]},
  {"name": "Dialog", "children": [
    {"name": "Claim", "components": [{"type": "Button"}]},
    {"name": "Unlock", "active": false},
    {"name": "RewardName", "components": [{"type": "Text"}]}]}
]})");
}

class HourlyRewardTest : public place_testing::FreshProcess {
protected:
    // Starts the menu with the chest at a moment.
    void Open(const engine::DateTime& now) {
        engine::WallClock::SetFixed(now);
        menu_ = std::make_unique<place_testing::Place>("DavIruStart", ChestDocument());
    }
    // The game is closed: the chest saves as the app quits.
    void Quit() {
        // Must come before the reset, because chest() looks the component up in menu_.
        chest().OnApplicationQuit();
        menu_.reset();
    }
    game::HourlyReward& chest() { return menu_->Get<game::HourlyReward>("Chest"); }
    std::string TimerText() { return menu_->Get<engine::Text>("Timer").text; }
    // Needs both signs: the timer has stopped and the unlock object is showing.
    bool Ready() { return !chest().TimerOn() && menu_->Object("Dialog/Unlock").activeSelf(); }

    std::unique_ptr<place_testing::Place> menu_;
};

TEST_F(HourlyRewardTest, AClaimRestartsTheTimerWhichIsReadyAfterAMinuteOfRunning) {
    Open(kClosed);
    menu_->RunSeconds(0.5f);
    EXPECT_EQ(TimerText(), "00:00:59");
    EXPECT_FALSE(menu_->Get<engine::Button>("Dialog/Claim").interactable);
    // Brings the total to 60.1 s, just past the minute; the label rounds down, which is why 59.5 s
    // left read 00:00:59.
    menu_->RunSeconds(59.6f);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(TimerText(), "00:00:00");
    EXPECT_TRUE(menu_->Get<engine::Button>("Dialog/Claim").interactable);
    // The draw may give either currency, so the two totals are added up and the gain is matched
    // with the name shown.
    const int before = ItemUnlocks::GetNumCoins() + ItemUnlocks::GetNumDiamonds();
    chest().ClaimPlayerReward();
    const int gained = ItemUnlocks::GetNumCoins() + ItemUnlocks::GetNumDiamonds() - before;
    const std::string name = menu_->Get<engine::Text>("Dialog/RewardName").text;
    EXPECT_TRUE((gained == 100 && name == "100 Coins") || (gained == 7 && name == "7 Diamonds"))
        << gained << " " << name;
    chest().RewardUser();
    EXPECT_EQ(ItemUnlocks::GetNumCoins() + ItemUnlocks::GetNumDiamonds() - before, gained)
        << "the chest animation's event after the claim pays nothing more";
    menu_->Step();
    EXPECT_EQ(TimerText(), "00:00:59");
    EXPECT_TRUE(chest().TimerOn());
}

TEST_F(HourlyRewardTest, TheTimerRunsWhileTheGameIsClosed) {
    Open(kClosed);
    menu_->RunSeconds(20);
    Quit();
    // 20 s played and 41 s closed make 61 s; neither part would fill the minute alone.
    Open(kClosed.AddSeconds(41));
    menu_->Step();
    EXPECT_TRUE(Ready()) << "20 s running and 41 s closed";
}

TEST_F(HourlyRewardTest, AClockSetBackNeitherLosesNorPaysTime) {
    Open(kClosed);
    menu_->RunSeconds(30);
    Quit();
    // An hour before the closing time, so the time away comes out negative and has to count as
    // zero.
    Open(kClosed.AddSeconds(-3600));
    EXPECT_NEAR(chest().Seconds(), 30, 0.1f) << "the half minute counted is kept";
    EXPECT_FALSE(Ready());
    // 30 s kept and 31 s more make 61 s, so the chest opens without waiting for the lost hour to
    // pass again.
    menu_->RunSeconds(31);
    EXPECT_TRUE(Ready());
}

}  // namespace

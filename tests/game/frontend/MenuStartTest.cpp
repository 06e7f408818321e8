/*
 * Checks what building the menu alone does to the stored settings: the first gift, the free items,
 * the player's name and the last pet and accessory. Two tests set keys and then construct a Menu
 * on the fixture's settings. The gift test goes through a real file, with StartOnFile playing one
 * run of the game and StoredTotals reopening the file afterwards.
 */
#include "engine/settings/PreferenceStore.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "tests/game/frontend/MenuFixture.h"
#include "tests/support/TempDir.h"

#include <regex>

namespace {

namespace keys = game::SettingsKeys;
using game::ItemUnlocks;
using game::SettingsStore;

class MenuStartTest : public menu_testing::FreshMenuProcess {
protected:
    // Starts the menu on the settings file, as a fresh process would after a restart.
    void StartOnFile(const std::filesystem::path& file) {
        place_testing::FreshProcess::Reset();
        auto store = engine::PreferenceStore::OpenFile(file);
        SettingsStore::Attach(store.get());
        { menu_testing::Menu menu; }
        // The menu above has already ended, and the settings let go of the store before it is
        // destroyed at the end of this function; Attach was given only a raw pointer.
        SettingsStore::Attach(nullptr);
    }
    // The stored totals of the file, read without any unsaved change.
    static std::pair<int, int> StoredTotals(const std::filesystem::path& file) {
        auto store = engine::PreferenceStore::OpenFile(file);
        // A missing key reads as 0.
        return {store->GetInt("CoinsPrefsKey", 0), store->GetInt("DiamondsPrefsKey", 0)};
    }
};

TEST_F(MenuStartTest, TheFirstStartGiftIsGivenOnceAcrossRestarts) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / "settings.db";
    StartOnFile(file);
    EXPECT_EQ(StoredTotals(file), std::make_pair(400, 5)) << "the gift is on disk at once";
    // A second gift would make the totals 800 and 10.
    StartOnFile(file);
    EXPECT_EQ(StoredTotals(file), std::make_pair(400, 5));
}

TEST_F(MenuStartTest, APlayerWhoHasCoinsGetsNoGift) {
    // One diamond and no coins is already enough to hold the gift back.
    SettingsStore::Set(keys::DiamondsPrefsKey, 1);
    menu_testing::Menu menu;
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 0);
    EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), 1);
    EXPECT_FALSE(SettingsStore::Get(keys::InitialFreeCoinsGivenKey));
    EXPECT_EQ(menu.Get<engine::Text>("UI/Diamonds").text, "1");
}

TEST_F(MenuStartTest, StartUpOwnsTheFreeItemsNamesThePlayerAndRestoresTheLastChoice) {
    SettingsStore::Set(keys::PetName, "Panda");
    SettingsStore::Set(keys::CurrentAccessory, "Lost Hat");
    menu_testing::Menu menu;
    EXPECT_EQ(ItemUnlocks::BoughtItems(),
              (std::vector<std::string>{"pet_sammy", "place_beach", "place_house", "accs_none"}));
    EXPECT_EQ(menu.ui().currentItemId, "pet_panda");
    EXPECT_EQ(menu.ui().currentAccIndex, 0) << "an unknown accessory falls back to the first";
    const std::string name = SettingsStore::Get(keys::MultiplayerName);
    EXPECT_TRUE(std::regex_match(name, std::regex("Player_[0-9]{4}"))) << name;
    // Skips the 7 characters of "Player_", so "Player_1111" gives 1111.
    const int number = std::stoi(name.substr(7));
    EXPECT_GE(number, 1111);
    EXPECT_LE(number, 9998);
    EXPECT_EQ(menu.Get<engine::InputField>("UI/Multiplayer/Name").text, name);
    ASSERT_FALSE(menu.analytics->events.empty());
    EXPECT_EQ(menu.analytics->events[0].parameters,
              (platform::Analytics::Parameters{{"name", "DavIruStart"}}));
}

}  // namespace

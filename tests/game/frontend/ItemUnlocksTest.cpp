/*
 * Covers the list of owned items and the coin and diamond wallet, both kept in the settings store.
 * The list is read from the store, completed with the built-in items, and written back with
 * lower-case ids when something is unlocked. The tests look at the result through ItemUnlocks and
 * again through SettingsStore, so that memory and stored value cannot drift apart.
 */
#include "game/frontend/ItemUnlocks.h"

#include "engine/core/Log.h"
#include "engine/settings/PreferenceStore.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using game::ItemUnlocks;
using game::SettingsStore;
namespace keys = game::SettingsKeys;
using Items = std::vector<std::string>;

// The order counts, since the lists are compared element by element.
const Items kAlwaysOwned = {"pet_sammy", "place_beach", "place_house", "accs_none"};

class ItemUnlocksTest : public ::testing::Test {
protected:
    engine::LogCapture log_;
};

TEST_F(ItemUnlocksTest, FreshInstallOwnsTheFourBuiltInItemsInOrder) {
    EXPECT_EQ(ItemUnlocks::BoughtItems(), kAlwaysOwned);
    // Reading the list must not write it: the key appears only once something is saved.
    EXPECT_FALSE(SettingsStore::Has(keys::ItemsPurchasedPrefs));
    EXPECT_TRUE(ItemUnlocks::CheckUnlocked("place_beach"));
    EXPECT_FALSE(ItemUnlocks::CheckUnlocked("place_garden"));
    EXPECT_TRUE(log_.Contains("CheckUnlocked place_garden"));
}

TEST_F(ItemUnlocksTest, CapitalisedIdIsFoundInAnyCaseAndSavedOnce) {
    EXPECT_TRUE(ItemUnlocks::SaveUnlocked("Pet_Tom", true));
    // A second spelling of an owned id still reports success but adds no entry.
    EXPECT_TRUE(ItemUnlocks::SaveUnlocked("PET_TOM", true));
    for (const char* spelling : {"pet_tom", "Pet_Tom", "PET_TOM", "pEt_tOm"})
        EXPECT_TRUE(ItemUnlocks::CheckUnlocked(spelling)) << spelling;
    Items expected = kAlwaysOwned;
    expected.push_back("pet_tom");
    EXPECT_EQ(ItemUnlocks::BoughtItems(), expected);
    EXPECT_EQ(SettingsStore::Get(keys::ItemsPurchasedPrefs), expected);
    EXPECT_TRUE(log_.Contains("SaveBought Pet_Tom"));
    EXPECT_EQ(log_.CountContaining("-----DumpBoughtItems-----"), 4);
}

TEST_F(ItemUnlocksTest, SaveWithoutFlushReachesTheFileAtTheNextSave) {
    testing_support::TempDir dir;
    const auto path = dir.Path() / "settings.db";
    auto store = engine::PreferenceStore::OpenFile(path);
    SettingsStore::Attach(store.get());
    ItemUnlocks::SaveUnlocked("place_Garden", false);
    // Opens the same file a second time to see what is really on disk, as the attached store would
    // also show the unsaved value.
    EXPECT_FALSE(engine::PreferenceStore::OpenFile(path)->HasKey("ItemsPurchasedPrefs"));
    ASSERT_TRUE(SettingsStore::Save());

    auto reopened = engine::PreferenceStore::OpenFile(path);
    // Moves the settings over to the reopened store, so the next read can only come from the file.
    SettingsStore::Attach(reopened.get());
    Items expected = kAlwaysOwned;
    expected.push_back("place_garden");
    EXPECT_EQ(SettingsStore::Get(keys::ItemsPurchasedPrefs), expected);
    // Attach is given a bare pointer, so it is taken back before the local store is destroyed.
    SettingsStore::Attach(nullptr);
}

// Stored items keep their order, the missing built-in ones follow in their own order, and the new
// item comes last; pet_sammy, stored already, is not added twice.
TEST_F(ItemUnlocksTest, StoredListIsLoadedBeforeTheFirstSave) {
    SettingsStore::Set(keys::ItemsPurchasedPrefs, Items{"pet_sammy", "accs_hat", "place_farm"});
    ItemUnlocks::SaveUnlocked("pet_max", true);
    const Items expected = {"pet_sammy",   "accs_hat",  "place_farm", "place_beach",
                            "place_house", "accs_none", "pet_max"};
    EXPECT_EQ(SettingsStore::Get(keys::ItemsPurchasedPrefs), expected);
}

TEST_F(ItemUnlocksTest, CorruptStoredListStartsFromTheBuiltInItems) {
    // Has no bar, so it cannot be decoded as a list.
    SettingsStore::SetString("ItemsPurchasedPrefs", "garbage");
    EXPECT_EQ(ItemUnlocks::BoughtItems(), kAlwaysOwned);
    EXPECT_TRUE(log_.Contains("Corrupt preference file for ItemsPurchasedPrefs"));
}

// The stored form allows 255 bytes per entry. If the refused id stayed in the list, every later
// save would fail with it, hence the size check of exactly one more.
TEST_F(ItemUnlocksTest, OverlongIdIsRefusedAndLaterSavesStillWork) {
    EXPECT_FALSE(ItemUnlocks::SaveUnlocked(std::string(300, 'x'), true));
    EXPECT_TRUE(ItemUnlocks::SaveUnlocked("pet_max", true));
    EXPECT_EQ(SettingsStore::Get(keys::ItemsPurchasedPrefs).back(), "pet_max");
    EXPECT_EQ(ItemUnlocks::BoughtItems().size(), kAlwaysOwned.size() + 1);
}

TEST_F(ItemUnlocksTest, WalletHelpersChangeTheStoredTotals) {
    ItemUnlocks::AddCoins(50);
    ItemUnlocks::RemoveCoins(20);
    ItemUnlocks::AddDiamonds(3);
    ItemUnlocks::RemoveDiamonds(1);
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 30);
    EXPECT_EQ(SettingsStore::GetInt("CoinsPrefsKey"), 30);
    EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), 2);
    EXPECT_TRUE(SettingsStore::Store().HasUnsavedChanges());

    // Totals stop at the ends of the 32-bit range instead of wrapping.
    ItemUnlocks::AddCoins(INT_MAX);
    // 30 + INT_MAX would overflow, so the total stops at the top.
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), INT_MAX);
    // Removing a negative amount adds it. INT_MIN has no positive counterpart in 32 bits, so
    // simply negating it would overflow.
    ItemUnlocks::RemoveDiamonds(INT_MIN);
    EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), INT_MAX);
    // Three steps are needed to reach the bottom: INT_MAX falls to 0, then to INT_MIN + 1, and the
    // third removal stops at INT_MIN.
    ItemUnlocks::RemoveDiamonds(INT_MAX);
    ItemUnlocks::RemoveDiamonds(INT_MAX);
    ItemUnlocks::RemoveDiamonds(INT_MAX);
    EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), INT_MIN);
}

}  // namespace

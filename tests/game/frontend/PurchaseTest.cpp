/*
 * Exercises the pet and accessory shop of the start menu: buying, the carousel, the hats and the
 * free offers. Most tests write settings first and build the Menu afterwards, because the menu
 * takes its opening pet, accessory and wallet from the store. They then call the menu's UI
 * directly and compare three places that must agree: the wallet and unlocks in the store, the
 * panels on screen and the labels. The test for prices in both currencies skips the menu and calls
 * the purchase code itself.
 */
#include "engine/ui/Image.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemPurchase.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/WearItems.h"
#include "tests/game/frontend/MenuFixture.h"

namespace {

namespace keys = game::SettingsKeys;
using game::ItemUnlocks;
using game::SettingsStore;

// One row of the buying table: the wallet and ownership before, the item that must be on show, and
// the state after one attempt. A row ends either in the shop or at the mode choice, so shopOpens
// settles both panel checks.
struct PurchaseCase {
    const char* what;
    const char* pet;        // stored last choice: the pet shown at start
    const char* accessory;  // when set, the accessory selector is opened on it
    int coins;
    int diamonds;
    // False only means that the test writes no unlock. The item may still count as owned, as
    // accs_none does on a new profile.
    bool ownedBefore;
    const char* itemId;
    int coinsAfter;
    int diamondsAfter;
    bool ownedAfter;
    bool shopOpens;
};

class MenuShopTest : public menu_testing::FreshMenuProcess {};

class PurchaseTest : public menu_testing::FreshMenuProcess,
                     public ::testing::WithParamInterface<PurchaseCase> {};

// Each row runs the same path: fill the store, open the menu, move to the accessories if the row
// names one, buy once, then check.
TEST_P(PurchaseTest, BuyingSpendsOnlyWhatThePriceAsksAndGoesOnToTheModeChoice) {
    const PurchaseCase& c = GetParam();
    // The free starting coins are marked as given, so that the wallet holds just what the row
    // sets.
    SettingsStore::Set(keys::InitialFreeCoinsGivenKey, true);
    SettingsStore::Set(keys::CoinsPrefsKey, c.coins);
    SettingsStore::Set(keys::DiamondsPrefsKey, c.diamonds);
    SettingsStore::Set(keys::PetName, c.pet);
    if (c.accessory) SettingsStore::Set(keys::CurrentAccessory, c.accessory);
    if (c.ownedBefore) ItemUnlocks::SaveUnlocked(c.itemId, true);
    menu_testing::Menu menu;
    // Without this switch the current item would still be the pet: the TopHat row stores Sammy and
    // expects accs_tophat.
    if (c.accessory) menu.ui().SwitchToAccessoryPanel();
    // Stops the row here if another item is on show, since the wallet checks below would then
    // speak of the wrong price.
    ASSERT_EQ(menu.ui().currentItemId, c.itemId);

    menu.ui().TryToBuy(false);

    EXPECT_EQ(ItemUnlocks::GetNumCoins(), c.coinsAfter);
    EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), c.diamondsAfter);
    EXPECT_EQ(ItemUnlocks::CheckUnlocked(c.itemId), c.ownedAfter);
    EXPECT_EQ(menu.Shown("UI/Shop"), c.shopOpens);
    EXPECT_EQ(menu.Shown("UI/Modes"), !c.shopOpens) << "the menu goes on once bought";
    EXPECT_EQ(menu.Get<engine::Text>("UI/Coins").text, std::to_string(c.coinsAfter));
    // Rows that leave the wallet alone make no claim about saving, not even the Free row, which
    // does gain an unlock.
    if (c.coinsAfter != c.coins || c.diamondsAfter != c.diamonds) {
        EXPECT_FALSE(store_->HasUnsavedChanges()) << "a purchase reaches the disk at once";
    }
}

// The rows sit on both sides of a price. Panda asks 300 coins, so 300 leaves 0 and 299 buys
// nothing, even with 7 diamonds at hand. Rex asks 5 diamonds, so 4 fail although 5000 coins are
// there. The top hat asks 200, which turns 250 into 50.
INSTANTIATE_TEST_SUITE_P(Table, PurchaseTest,
                         ::testing::Values(PurchaseCase{"EnoughCoins", "Panda", nullptr, 300, 0,
                                                        false, "pet_panda", 0, 0, true, false},
                                           PurchaseCase{"NotEnoughCoins", "Panda", nullptr, 299, 7,
                                                        false, "pet_panda", 299, 7, false, true},
                                           PurchaseCase{"DiamondsOnly", "Rex", nullptr, 50, 5,
                                                        false, "pet_rex", 50, 0, true, false},
                                           PurchaseCase{"NotEnoughDiamonds", "Rex", nullptr, 5000,
                                                        4, false, "pet_rex", 5000, 4, false, true},
                                           PurchaseCase{"Free", "Sammy", nullptr, 10, 1, false,
                                                        "pet_sammy", 10, 1, true, false},
                                           PurchaseCase{"AlreadyOwned", "Panda", nullptr, 500, 0,
                                                        true, "pet_panda", 500, 0, true, false},
                                           PurchaseCase{"AccessoryWithCoins", "Sammy", "TopHat",
                                                        250, 0, false, "accs_tophat", 50, 0, true,
                                                        false},
                                           PurchaseCase{"NoneAccessory", "Sammy", "none", 250, 3,
                                                        false, "accs_none", 250, 3, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PurchaseCase. Failures then name the row.
void PrintTo(const PurchaseCase& c, std::ostream* out) {
    *out << c.what;
}

TEST_F(MenuShopTest, TheNoneAccessoryIsOwnedFromTheStartAndAttachesNothing) {
    SettingsStore::Set(keys::CurrentAccessory, "none");
    menu_testing::Menu menu;
    menu.ui().SwitchToAccessoryPanel();
    EXPECT_TRUE(ItemUnlocks::CheckUnlocked("accs_none"));
    EXPECT_FALSE(menu.Shown("UI/Price"));
    EXPECT_EQ(game::WearItems::CurrentHat().Get(), nullptr);
    // The parent is still the list itself, so the entry was not moved to a pet's HatPoint.
    EXPECT_EQ(menu.Object("Accessories/none").transform().parent()->gameObject().name,
              "Accessories");
}

TEST_F(MenuShopTest, AnAccessoryGoesOntoEachPetItIsShownWith) {
    SettingsStore::Set(keys::CurrentAccessory, "TopHat");
    menu_testing::Menu menu;
    // Looked up by name and held by reference: the checks below follow one hat as it changes
    // parents, not a copy for each pet.
    engine::Transform& hat = menu.runtime().activeScene()->Find("TopHat")->transform();
    EXPECT_EQ(hat.parent(), &menu.Object("Cats/Sammy/HatPoint").transform());
    menu.ui().PetSelectNext();
    EXPECT_EQ(hat.parent(), &menu.Object("Cats/Panda/HatPoint").transform());
    EXPECT_EQ(hat.localScale(), glm::vec3(2)) << "the hat takes the new pet's size";
}

TEST_F(MenuShopTest, AnUnaffordableItemWithBothPricesSpendsNothing) {
    SettingsStore::Set(keys::CoinsPrefsKey, 500);
    SettingsStore::Set(keys::DiamondsPrefsKey, 1);
    // 500 coins cover the 300, but 1 diamond does not cover the 2. Both amounts have to be checked
    // before either is taken, or the wallet would drop to 200 with nothing bought.
    EXPECT_EQ(game::ItemPurchase::Buy("pet_goldie", {300, 2}), game::PurchaseResult::NeedDiamonds);
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 500);
    // One more diamond makes the same call succeed: 500 - 300 leaves 200 coins and 2 - 2 leaves no
    // diamonds.
    SettingsStore::Set(keys::DiamondsPrefsKey, 2);
    EXPECT_EQ(game::ItemPurchase::Buy("pet_goldie", {300, 2}), game::PurchaseResult::Bought);
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 200);
    EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), 0);
}

TEST_F(MenuShopTest, ThePetCarouselWrapsAndCountsAndHidesWhatAPetCannotUse) {
    menu_testing::Menu menu;
    EXPECT_EQ(menu.Get<engine::Text>("UI/PetCount").text, "(1/3)");
    // Going back from the first of three pets lands on the third, which is Rex.
    menu.ui().PetSelectPrev();
    EXPECT_EQ(menu.ui().currentItemId, "pet_rex");
    EXPECT_EQ(menu.Get<engine::Text>("UI/PetCount").text, "(3/3)");
    EXPECT_FALSE(menu.Shown("UI/ChooseAccsButton")) << "Rex wears no accessories";
    EXPECT_TRUE(menu.Shown("UI/Price"));
    EXPECT_EQ(menu.Get<engine::Text>("UI/Price/PriceText").text, "5");
    menu.ui().SwitchToPlacesPanel();
    EXPECT_FALSE(menu.Shown("UI/PlayTime")) << "play time is for cats";
    EXPECT_TRUE(menu.Shown("UI/BuyPanel"));
    EXPECT_EQ(menu.Get<engine::Text>("UI/BuyPanel/Title").text, "Unlock Rex?");

    // Going on from the third pet wraps to Sammy, this time with the places panel open.
    menu.ui().PetSelectNext();
    EXPECT_EQ(menu.ui().currentItemId, "pet_sammy");
    EXPECT_TRUE(menu.Shown("UI/ChooseAccsButton"));
    EXPECT_FALSE(menu.Shown("UI/PlayTime")) << "the play-time button stays hidden";
}

TEST_F(MenuShopTest, APetSlidesInAndItsStatisticsFillAfterAQuarterSecond) {
    menu_testing::Menu menu;
    // Lets the first pet's bar fill up, so that the zero after the change is a real reset and not
    // a bar that never moved.
    menu.RunSeconds(1);
    EXPECT_FLOAT_EQ(menu.Get<engine::Image>("UI/Hit").fillAmount, 1);
    menu.ui().PetSelectNext();
    EXPECT_FLOAT_EQ(menu.Get<engine::Image>("UI/Hit").fillAmount, 0);
    // 0.2 s is still inside the quarter-second wait. The next 0.7 s bring the total to 0.9 s, by
    // which time both the fill and the slide must be over.
    menu.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(menu.Get<engine::Image>("UI/Hit").fillAmount, 0);
    menu.RunSeconds(0.7f);
    EXPECT_NEAR(menu.Get<engine::Image>("UI/Hit").fillAmount, 0.4f, 1e-4f);
    EXPECT_NEAR(menu.Object("Cats/Sammy").transform().localPosition().x, -10, 1e-3f);
    EXPECT_NEAR(menu.Object("Cats/Panda").transform().localPosition().x, 0, 1e-3f);
    EXPECT_TRUE(menu.Shown("Cats/Panda"));
    EXPECT_TRUE(menu.Shown("Cats/Sammy")) << "the old pet only slides away";
}

TEST_F(MenuShopTest, TheShopsFreeOffersGiveTheirCoinsEveryTime) {
    SettingsStore::Set(keys::InitialFreeCoinsGivenKey, true);
    menu_testing::Menu menu;
    menu.ui().ShowRewardedVideo();
    EXPECT_EQ(menu.adverts->rewardedRequests, 1);
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 2000) << "the recorded advert was watched to its end";
    // From here on the recorded advert counts as closed early, so the same button must leave the
    // 2000 as it is.
    menu.adverts->watchRewarded = false;
    menu.ui().ShowRewardedVideo();
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 2000) << "an advert closed early pays nothing";
    // Each press pays 2000, the second one too: 2000 + 2 * 2000 = 6000.
    menu.ui().ShowRateRewarded();
    menu.ui().ShowRateRewarded();
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 6000);
    EXPECT_TRUE(SettingsStore::Get(keys::RateRewarded));
    EXPECT_FALSE(menu.Shown("UI/Shop"));
}

}  // namespace

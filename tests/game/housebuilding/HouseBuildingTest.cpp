/*
 * Plays the furnishing scene, where a spot offers models for coins, diamonds or an advert.
 * Settings go in first, then a House loads the scene, and BuyItem or a tap drives it. Ownership
 * and the model placed at a spot are separate settings: the first lets a model be placed again for
 * nothing, the second brings it back after a restart. Tests compare those settings with the
 * objects under the spot, the list and the wallet labels.
 */
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/housebuilding/HouseCameraSwitcher.h"
#include "game/housebuilding/HouseItemForPurchase.h"
#include "game/housebuilding/HousePurchaseItem.h"
#include "game/ads/RecordingAdverts.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

namespace keys = game::SettingsKeys;
using game::ItemUnlocks;
using game::SettingsStore;

// One spot, "Sofa", offering a model for coins, one for diamonds, one for an advert and one
// without any price, with the list panel, the wallet labels and the more-coins panel.
nlohmann::json HouseDocument() {
    // References such as Spot/Sofa/Placement are paths from the scene's root, so renaming or
    // moving an object here means changing them as well. The child named Default stands for the
    // spot's own furniture.
    return nlohmann::json::parse(R"({"objects": [
  {"name": "Cameras", "children": [
    {"name": "Top", "components": [{"type": "VirtualCamera"}]},
    {"name": "SofaView", "active": false, "components": [{"type": "VirtualCamera"}]}]},
  {"name": "Spot", "components": [
    {"type": "BoxCollider"},
    {"type": "HouseCameraSwitcher", "virtualCamera": "Cameras/SofaView", "HideObjects": ["Wall"]}],
   "children": [{"name": "Sofa", "components": [{"type": "HousePurchaseItem",
      "Placement": "Spot/Sofa/Placement", "HouseItems": [
        {"ItemModel": "prefabs/housebuilding/SofaPurple", "NumCoins": 300},
        {"ItemModel": "prefabs/housebuilding/SofaBlue", "NumDiamonds": 3},
        {"ItemModel": "prefabs/housebuilding/SofaRed", "VideoUnlock": true},
        {"ItemModel": "prefabs/housebuilding/TableOak"}]}],
     "children": [{"name": "Item", "children": [{"name": "Default"}]}, {"name": "Placement"}]}]},
  {"name": "Wall"},
  {"name": "Systems", "components": [
    {"type": "BuildHouseGame", "HouseItemScrollContent": "UI/Items/Content",
     "HouseItemScrollPrefab": "prefabs/housebuilding/HouseItemEntry",
     "ShowItemsPanel": "UI/Items", "CoinsText": "UI/Coins", "DiamondsText": "UI/Diamonds",
     "MoreCoinsPanel": "UI/MoreCoins"},
    {"type": "HouseCameraController", "TopDownCamera": "Cameras/Top", "BackButton": "UI/Back"}]},
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Items", "children": [{"name": "Content"}]},
    {"name": "Coins", "components": [{"type": "Text"}]},
    {"name": "Diamonds", "components": [{"type": "Text"}]},
    {"name": "MoreCoins", "active": false}, {"name": "Back"}]}
]})");
}

// The furnishing scene with a counting rewarded placement.
class House : public place_testing::Place {
public:
    House() : Place(DRAVENTA_CONTENT_DIR) {
        // Registered before Load, so that the scene's components find this recorder. The member's
        // initializer has already run by the time the constructor body starts.
        runtime().services().Set<game::Adverts>(rewarded);
        Load("BuildHouse", HouseDocument());
    }
    game::HousePurchaseItem& spot() { return Get<game::HousePurchaseItem>("Spot/Sofa"); }
    // The names of the models placed on the spot, once destruction has settled.
    std::vector<std::string> Placed() {
        // A replaced model stays among the children until destruction is flushed, and would be
        // listed beside its successor.
        scene().FlushDestroyed();
        std::vector<std::string> names;
        for (engine::Transform* child : Object("Spot/Sofa/Placement").transform().children())
            names.push_back(child->gameObject().name);
        return names;
    }
    bool DefaultShown() {
        scene().FlushDestroyed();
        // Item has Default as its only child, so a count of 1 means the spot's own furniture is
        // still there and 0 that a model took its place.
        return Object("Spot/Sofa/Item").transform().childCount() == 1;
    }

    std::shared_ptr<game::RecordingAdverts> rewarded = std::make_shared<game::RecordingAdverts>();
};

class HouseBuildingTest : public place_testing::FreshProcess {};

// One purchase attempt. The placed field also gives the expected ownership, the stored choice and
// whether the default furniture is gone, so a row cannot describe a model that is bought but not
// placed.
struct BuyCase {
    const char* what;
    const char* model;
    int coins;
    int diamonds;
    bool ownedBefore;
    int coinsAfter;
    int diamondsAfter;
    bool placed;
    bool moreCoinsShown;
    int adverts;
};

void PrintTo(const BuyCase& c, std::ostream* out) {
    *out << c.what;
}

class HouseBuyTest : public HouseBuildingTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(HouseBuyTest, BuyingPaysTheModelsOwnPriceOnceAndPlacesIt) {
    const BuyCase& c = GetParam();
    SettingsStore::Set(keys::CoinsPrefsKey, c.coins);
    SettingsStore::Set(keys::DiamondsPrefsKey, c.diamonds);
    // Ownership is kept under this prefix and the model's name. It does not hold the spot's name,
    // unlike the key for the current model.
    const std::string id = std::string("HousePurchaseItem_") + c.model;
    if (c.ownedBefore) ItemUnlocks::SaveUnlocked(id, true);
    House house;

    house.spot().BuyItem(c.model);

    EXPECT_EQ(ItemUnlocks::GetNumCoins(), c.coinsAfter);
    EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), c.diamondsAfter);
    EXPECT_EQ(ItemUnlocks::CheckUnlocked(id), c.placed) << "owned exactly when placed";
    EXPECT_EQ(house.Placed(), c.placed ? std::vector<std::string>{c.model}
                                       : std::vector<std::string>{});
    // A placed model and the default furniture exclude each other: one of them is always on the
    // spot.
    EXPECT_EQ(house.DefaultShown(), !c.placed);
    EXPECT_EQ(SettingsStore::GetString("HousePurchaseItemCurrent_Sofa"), c.placed ? c.model : "");
    EXPECT_EQ(house.Object("UI/MoreCoins").activeSelf(), c.moreCoinsShown);
    EXPECT_EQ(house.rewarded->rewardedRequests, c.adverts);
    EXPECT_EQ(house.Get<engine::Text>("UI/Coins").text, std::to_string(c.coinsAfter));
    // Refused rows make no claim here, as the test's own settings may still be waiting to be
    // saved.
    if (c.placed) {
        EXPECT_FALSE(store_->HasUnsavedChanges()) << "a placed model is on disk at once";
    }
}

// A model takes only its own currency: SofaPurple turns 300 coins into 0 and leaves the diamond,
// while 299 coins with 9 diamonds open the more-coins panel. SofaRed pays out as it unlocks, 10 +
// 2000 = 2010, after one advert. TableOak has no price and is refused without that panel. An owned
// SofaPurple is placed with just 10 coins in the wallet.
INSTANTIATE_TEST_SUITE_P(
    Table, HouseBuyTest,
    ::testing::Values(
        BuyCase{"Coins", "SofaPurple", 300, 1, false, 0, 1, true, false, 0},
        BuyCase{"TooFewCoins", "SofaPurple", 299, 9, false, 299, 9, false, true, 0},
        BuyCase{"Diamonds", "SofaBlue", 5000, 3, false, 5000, 0, true, false, 0},
        BuyCase{"TooFewDiamonds", "SofaBlue", 5000, 2, false, 5000, 2, false, true, 0},
        BuyCase{"Advert", "SofaRed", 10, 0, false, 2010, 0, true, false, 1},
        BuyCase{"NoPrice", "TableOak", 10, 1, false, 10, 1, false, false, 0},
        BuyCase{"AlreadyOwned", "SofaPurple", 10, 0, true, 10, 0, true, false, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HouseBuildingTest, TheListMarksEachModelWithItsPriceOrAsOwned) {
    // Owned before the list is built, so that one entry shows the unlocked look beside the priced
    // ones.
    ItemUnlocks::SaveUnlocked("HousePurchaseItem_SofaBlue", true);
    House house;
    house.spot().Show();
    house.Step();
    ASSERT_TRUE(house.Object("UI/Items").activeSelf());
    auto entry = [&](const std::string& model) -> engine::GameObject& {
        return house.Object("UI/Items/Content/HouseItem_" + model);
    };
    // Reads whether the image component is enabled, not whether its object is active: the price
    // icons are switched one by one inside the same dialog.
    auto shown = [&](const std::string& model, const char* image) {
        return entry(model).transform().Find(std::string("LockDialog/") + image)
            ->gameObject().GetComponent<engine::Image>()->enabled();
    };
    auto price = [&](const std::string& model) {
        return entry(model).transform().Find("LockDialog/PriceLabel")
            ->gameObject().GetComponent<engine::Text>()->text;
    };
    EXPECT_TRUE(shown("SofaPurple", "CoinsImage"));
    EXPECT_FALSE(shown("SofaPurple", "DiamondImage"));
    EXPECT_EQ(price("SofaPurple"), "300");
    // An owned model hides the whole dialog, so its icons and label need no check of their own.
    EXPECT_FALSE(entry("SofaBlue").transform().Find("LockDialog")->gameObject().activeSelf());
    EXPECT_TRUE(shown("SofaRed", "VideoImage"));
    EXPECT_FALSE(shown("SofaRed", "CoinsImage"));
    EXPECT_EQ(price("SofaRed"), "");
    // The title is made from the model's name: split at the capital, with the later word in lower
    // case. ItemName, checked below, keeps the raw form that BuyItem expects.
    EXPECT_EQ(entry("TableOak").transform().Find("Title")->gameObject()
                  .GetComponent<engine::Text>()->text, "Table oak");
    // The argument true makes the search take in inactive children too.
    auto* model = entry("TableOak").GetComponentInChildren<game::HouseItemForPurchase>(true);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->ItemName, "TableOak");
}

TEST_F(HouseBuildingTest, TappingASpotOpensItsListAfterTheFlightAndAtOnceOnARetap) {
    House house;
    auto& switcher = house.Get<game::HouseCameraSwitcher>("Spot");
    switcher.OnTap();
    EXPECT_TRUE(house.Object("Cameras/SofaView").activeSelf());
    EXPECT_FALSE(house.Object("Cameras/Top").activeSelf());
    EXPECT_FALSE(house.Object("Wall").activeSelf());
    // Together the two waits bracket the flight: the list is closed at 1.9 s and open by 2.1 s.
    house.RunSeconds(1.9f);
    EXPECT_FALSE(house.Object("UI/Items").activeSelf()) << "the camera is still flying";
    house.RunSeconds(0.2f);
    EXPECT_TRUE(house.Object("UI/Items").activeSelf());
    house.spot().BuyItem("TableOak");
    switcher.OnTap();
    // Two steps are far shorter than the flight of about two seconds, so a list that waited for
    // another one would not be ready.
    house.Step(2);
    EXPECT_TRUE(house.Object("UI/Items").activeSelf()) << "a re-tap does not fly again";
}

TEST_F(HouseBuildingTest, EachSpotShowsTheModelLastPlacedThereAfterARestart) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / "settings.db";
    // Stands for one run of the game on the same settings file: process state is cleared, the file
    // opened again, and the scene built from what it holds.
    auto visit = [&](const std::function<void(House&)>& play) {
        Reset();
        auto store = engine::PreferenceStore::OpenFile(file);
        // Attach gets a bare pointer and the store belongs to this lambda. The House therefore
        // lives in an inner block, ending while the store is attached, and the store is detached
        // before it is destroyed.
        SettingsStore::Attach(store.get());
        {
            House house;
            play(house);
        }
        SettingsStore::Attach(nullptr);
    };
    visit([](House&) {
        SettingsStore::Set(keys::CoinsPrefsKey, 1000);
        // These coins are set by hand, so they have to be saved by hand to reach the next visit.
        SettingsStore::Save();
    });
    // 1000 - 300 leaves 700, and the advert for SofaRed adds 2000, making 2700. SofaRed comes last
    // and replaces SofaPurple, which stays owned.
    visit([](House& house) {
        house.spot().BuyItem("SofaPurple");
        house.spot().BuyItem("SofaRed");
    });
    visit([](House& house) {
        EXPECT_EQ(house.Placed(), std::vector<std::string>{"SofaRed"});
        EXPECT_FALSE(house.DefaultShown());
        // Asked in lower case on purpose: the unlock was made for SofaPurple, so the lookup must
        // not depend on case.
        EXPECT_TRUE(ItemUnlocks::CheckUnlocked("HousePurchaseItem_sofapurple"));
        house.spot().BuyItem("SofaPurple");
        EXPECT_EQ(ItemUnlocks::GetNumCoins(), 2700) << "an owned model is placed for nothing";
    });
}

TEST_F(HouseBuildingTest, AStoredModelTheSpotDoesNotOfferLeavesItsOwnFurniture) {
    // Stored before the House is built, because the spot looks up its last model while the scene
    // loads.
    SettingsStore::SetString("HousePurchaseItemCurrent_Sofa", "Armchair");
    House house;
    EXPECT_TRUE(house.Placed().empty());
    EXPECT_TRUE(house.DefaultShown());
    EXPECT_TRUE(log_.Contains("Spot Sofa offers no model Armchair; it keeps its own furniture"));
}

}  // namespace

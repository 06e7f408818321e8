/*
 * Plays the shipped content instead of scenes built in the test. Open starts a Place on the
 * content folder and loads a scene, after which the tests step it, use StartUI or run the input
 * script. Purchases, the pet and the accessory go through the shared settings, which is how a
 * choice made in the menu can be checked in the place loaded after it.
 */
#include "engine/core/GameExtensions.h"
#include "engine/data/Resources.h"
#include "engine/scripting/InputScript.h"
#include "engine/ui/Image.h"
#include "game/core/AchievementTable.h"
#include "game/core/Game.h"
#include "game/core/GameScriptSteps.h"
#include "game/core/HomeButton.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/WearItems.h"
#include "tests/game/frontend/MenuFixture.h"

namespace {

using game::ItemUnlocks;

class MenuTourTest : public menu_testing::FreshMenuProcess {
protected:
    // Opens a scene of the game's content, recording every scene shown from then on.
    void Open(const std::string& scene) {
        // The new Place is built before the old one is destroyed, so during a second Open both
        // exist for a moment. scenes_ is not cleared and keeps growing.
        game_ = std::make_unique<place_testing::Place>(DRAVENTA_CONTENT_DIR);
        // Added before LoadNow, so the opening scene is recorded as well.
        runtime().scenes().AddLoadedListener(
            [this](engine::Scene& loaded) { scenes_.push_back(loaded.name()); });
        std::vector<std::string> problems;
        ASSERT_TRUE(runtime().scenes().LoadNow(scene, &problems))
            << testing::PrintToString(problems);
    }
    // Steps at most 200 frames and returns false if the scene never came. If it is already
    // showing, no frame is run.
    bool RunUntil(const std::string& scene) {
        for (int i = 0; i < 200 && game_->scene().name() != scene; ++i) game_->Step();
        return game_->scene().name() == scene;
    }
    engine::Runtime& runtime() { return game_->runtime(); }
    void TearDown() override {
        // Ends the game before the base class cleans up; left to the destructor, it would outlive
        // that cleanup.
        game_.reset();
        menu_testing::FreshMenuProcess::TearDown();
    }

    std::unique_ptr<place_testing::Place> game_;
    std::vector<std::string> scenes_;
};

TEST_F(MenuTourTest, ThePlaceWearsThePetAndAccessoryBoughtInTheMenu) {
    // Pays for both purchases: 600 less 300 for the panda and 200 for the hat leaves the 100
    // checked below. Having coins also keeps the first gift of 400 away.
    game::SettingsStore::Set(game::SettingsKeys::CoinsPrefsKey, 600);
    Open("DavIruStart");
    game_->Step();
    // Belongs to the menu scene, so it is not used after RunUntil has moved on to the place.
    game::StartUI& menu = *game::StartUI::Instance();
    menu.PetSelectNext();
    ASSERT_EQ(menu.currentItemId, "pet_panda");
    // The argument picks the selector: true buys the pet, false the accessory.
    menu.TryToBuy(true);
    ASSERT_EQ(menu.currentItemId, "accs_none") << "the accessory selector follows the purchase";
    menu.AccSelectNext();
    ASSERT_EQ(menu.currentItemId, "accs_tophat");
    menu.TryToBuy(false);
    menu.ShowPlacePanel(true);
    game_->scene().Find("HouseSign")->SendMessage("OnPointerClick");
    ASSERT_TRUE(RunUntil("Game"));
    // One more frame lets the place dress the pet before it is looked at.
    game_->Step();

    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 100);
    EXPECT_TRUE(ItemUnlocks::CheckUnlocked("pet_panda"));
    EXPECT_TRUE(ItemUnlocks::CheckUnlocked("accs_tophat"));
    const game::Game* place = game::Game::Instance();
    ASSERT_NE(place, nullptr);
    ASSERT_NE(place->PetPlayer.Get(), nullptr);
    EXPECT_EQ(place->PetPlayer.Get()->name, "Panda");
    EXPECT_TRUE(place->PetPlayer.Get()->activeInHierarchy());
    EXPECT_EQ(game::Game::CurrentPetType(), game::Game::PetType::Cat);
    const engine::GameObject* hat = game::WearItems::CurrentHat().Get();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->name, "TopHat");
    // The hat has to hang on the bought pet itself: TopHat under HatPoint under Panda.
    EXPECT_EQ(hat->transform().parent()->gameObject().name, "HatPoint");
    EXPECT_EQ(hat->transform().parent()->parent()->gameObject().name, "Panda");
}

TEST_F(MenuTourTest, TheAchievementsPanelListsEveryMissionWithItsCompletion) {
    // Entry 3 is marked as done under its own settings key; entry 0 stays open for comparison.
    const auto& [doneId, doneTitle] = game::AchievementTable::Entries()[3];
    game::SettingsStore::SetBool(doneId, true);
    Open("DavIruStart");
    game_->Step();
    // Opening the panel a second time must not add the rows again, so the count is checked on each
    // round.
    for (int opening = 0; opening < 2; ++opening) {
        game::StartUI::Instance()->ShowAchievements();
        game_->Step();
        const auto& rows =
            game_->Object("Canvas/AchievementsPanel/List/Content").transform().children();
        ASSERT_EQ(rows.size(), game::AchievementTable::Entries().size()) << "opening " << opening;
        for (size_t i : {size_t{0}, size_t{3}}) {
            engine::GameObject& row = rows[i]->gameObject();
            EXPECT_EQ(engine::GameExtensions::FindChildByName(row.transform(), "Title")
                          ->gameObject()
                          .GetComponent<engine::Text>()
                          ->text,
                      game::AchievementTable::Entries()[i].second);
            // A mission that is not done keeps its tick object, with only the image switched off.
            EXPECT_EQ(engine::GameExtensions::FindChildByName(row.transform(), "TickImage")
                          ->gameObject()
                          .GetComponent<engine::Image>()
                          ->enabled(),
                      i == 3);
        }
    }
    EXPECT_EQ(doneTitle, game::AchievementTable::Entries()[3].second);
}

TEST_F(MenuTourTest, TheMenusCoinShopShowsItsOffers) {
    Open("DavIruStart");
    game_->Step();
    game::StartUI::Instance()->ShowShopPanel();
    game_->Step();
    EXPECT_EQ(
        game_->Get<engine::Text>("Canvas/ShopCanvas/RewardedVideoButton/RewardedVideoText").text,
        "2000 Coins");
    EXPECT_FALSE(game_->Object("Cats/Sammy").activeSelf()) << "the shop hides the pet";
}

TEST_F(MenuTourTest, EverySideSceneOfTheMenuHasAWayBack) {
    for (const char* scene : {"Chat", "Menu", "mainGame", "Quorin"}) {
        Open(scene);
        game_->Step();
        EXPECT_NE(game_->scene().Find("HomeButton")->GetComponent<game::HomeButton>(), nullptr)
            << scene;
    }
}

TEST_F(MenuTourTest, TheScriptedTourBuysAPetPlaysTheHouseAndGoesHome) {
    engine::InputScript script;
    // Adds the game's own steps before the script that uses them is parsed.
    game::RegisterGameScriptSteps(script);
    const std::string path = std::string(DRAVENTA_CONTENT_DIR) + "/scripts/menu-tour.jsonl";
    auto text = engine::Resources::ReadFile(path);
    std::string problem;
    ASSERT_TRUE(text && script.Parse(*text, path, problem)) << problem;
    // The game opens on the loading scene, which leads to the menu.
    const bool loadingShipped =
        std::filesystem::exists(std::string(DRAVENTA_CONTENT_DIR) + "/scenes/Loading.json");
    Open(loadingShipped ? "Loading" : "DavIruStart");
    int frames = 0;
    // Tick returns false when the script is over. The limit of 60 * 50 = 3000 frames ends a script
    // that hangs, and the checks below then judge how far it got.
    while (script.Tick(runtime(), place_testing::Place::kFrame) && frames++ < 60 * 50)
        game_->Step();

    // Looks through the recorded scenes, because by now the tour may have left the house again.
    EXPECT_NE(std::find(scenes_.begin(), scenes_.end(), "Game"), scenes_.end());
    EXPECT_TRUE(ItemUnlocks::CheckUnlocked("pet_panda"));
    EXPECT_EQ(ItemUnlocks::GetNumCoins(), 100) << "the gift of 400 less the pet's 300";
    EXPECT_EQ(ItemUnlocks::GetNumDiamonds(), 5);
    EXPECT_EQ(game::Game::PetName(), "Panda");
    if (loadingShipped) {
        EXPECT_EQ(game_->scene().name(), "DavIruStart");
    }
}

}  // namespace

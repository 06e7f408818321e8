/*
 * Checks which scene each way out of the menu leads to and which choices travel with it. Tests
 * click a sign through ClickSign or call a StartUI operation directly, and SceneAfterLoading then
 * reports the scene that was reached. The game mode, the settings and the MenuHandover values
 * outlive a single Menu, so some tests read them after leaving or build a second menu to see what
 * was carried over.
 */
#include "game/core/GameMode.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/frontend/MapItemClick.h"
#include "game/frontend/PlaceSigns.h"
#include "tests/game/frontend/MenuFixture.h"

namespace {

using game::GameMode;
using game::GameTypeMode;
using game::MenuHandover;
using game::PlaceSigns;

class MenuModesTest : public menu_testing::FreshMenuProcess {
protected:
    // Clicks a sign of the map in a mode.
    static void ClickSign(menu_testing::Menu& menu, const std::string& sign, bool singlePlayer) {
        // The panel has to be opened first, because it is the only step that receives the mode.
        // StartLevel goes by the name it is given, so the component on HouseSign can start any
        // place.
        menu.ui().ShowPlacePanel(singlePlayer);
        menu.Get<game::MapItemClick>("UI/Map/HouseSign").StartLevel(sign);
    }
};

// One place of the map: two sign names that lead to the same scene, the scene for single player,
// and the one shared by multiplayer and survival.
struct SignRow {
    const char* signs[2];
    const char* singlePlayer;
    const char* otherModes;
};

TEST_F(MenuModesTest, EverySignNamesItsSceneInBothModes) {
    // The scene names can't be derived from the signs: ForestSign leads to NatureOutdoor, and the
    // garden's pair is Garden1 and GardenMultiplayer2. The tutorial has one scene for every mode.
    const SignRow table[] = {
        {{"HouseSign", "HousePlaySign"}, "Game", "GameMultiplayer"},
        {{"GardenSign", "GardenPlaySign"}, "Garden1", "GardenMultiplayer2"},
        {{"SchoolSign", "SchoolPlaySign"}, "Classroom", "ClassroomMultiplayer"},
        {{"FarmSign", "FarmPlaySign"}, "Farm", "FarmMultiplayer"},
        {{"PlaygroundSign", "PlaygroundPlaySign"}, "Playground", "PlaygroundMultiplayer"},
        {{"BeachSign", "BeachPlaySign"}, "Beach", "BeachMultiplayer"},
        {{"SupermarketSign", "SupermarketPlaySign"}, "Supermarket", "SupermarketMultiplayer"},
        {{"FastFoodSign", "FastFoodPlaySign"}, "FastFood", "FastFoodMultiplayer"},
        {{"ForestSign", "ForestPlaySign"}, "NatureOutdoor", "NatureOutdoorMultiplayer"},
        {{"TutorialPlaySign", "TutorialPlayButton"}, "TutorialRoom", "TutorialRoom"},
    };
    for (const SignRow& row : table)
        for (const char* sign : row.signs) {
            // SceneFor returns an optional, and an empty one never equals a name, so an unknown
            // sign fails here too.
            EXPECT_EQ(PlaceSigns::SceneFor(sign, GameTypeMode::SinglePlayer), row.singlePlayer)
                << sign;
            EXPECT_EQ(PlaceSigns::SceneFor(sign, GameTypeMode::Multiplayer), row.otherModes)
                << sign;
            EXPECT_EQ(PlaceSigns::SceneFor(sign, GameTypeMode::Survival), row.otherModes) << sign;
        }
    // Near misses must give no scene. The match covers the whole name and its case, so
    // "HouseSigns" and "housesign" both fail.
    for (const char* notASign : {"", "House", "HouseSigns", "Sign", "PlaySign", "housesign"})
        EXPECT_EQ(PlaceSigns::SceneFor(notASign, GameTypeMode::SinglePlayer), std::nullopt)
            << notASign;
}

TEST_F(MenuModesTest, ASinglePlayerSignLoadsThePlaceAtOnceWithTheChoiceHandedOver) {
    menu_testing::Menu menu;
    // Set before the click, since the choice is handed over when the level starts. It is passed on
    // even though the sign is played alone.
    menu.Get<engine::Toggle>("UI/Multiplayer/Scores").isOn = true;
    ClickSign(menu, "HouseSign", true);
    EXPECT_EQ(GameMode::GameType(), GameTypeMode::SinglePlayer);
    // Exactly one advert is asked for, with the argument true; the one before the tutorial is
    // recorded as false.
    EXPECT_EQ(menu.adverts->interstitials, std::vector<bool>{true});
    EXPECT_TRUE(MenuHandover::MultiplayerScoreboard());
    EXPECT_EQ(game::Game::PetName(), "Sammy");
    EXPECT_EQ(game::SettingsStore::Get(game::SettingsKeys::PetName), "Sammy");
    // The pet's name has to be saved by now, not just set, before the scene changes.
    EXPECT_FALSE(store_->HasUnsavedChanges());
    EXPECT_EQ(menu.SceneAfterLoading(), "Game");
    EXPECT_FALSE(MenuHandover::GameStarted()) << "places load with the mini-game flag";
}

TEST_F(MenuModesTest, ChoosingNoAccessoryTakesTheLastOneOff) {
    // Stored and unlocked before the menu is built, so that it starts with the hat as the last
    // choice.
    game::SettingsStore::Set(game::SettingsKeys::CurrentAccessory, "TopHat");
    game::ItemUnlocks::SaveUnlocked("accs_tophat", true);
    menu_testing::Menu menu;
    // currentItemId follows the open selector, so the accessory panel has to be showing before it
    // can name an accessory.
    menu.ui().SwitchToAccessoryPanel();
    ASSERT_EQ(menu.ui().currentItemId, "accs_tophat");
    menu.ui().AccSelectPrev();
    ASSERT_EQ(menu.ui().currentItemId, "accs_none");
    ClickSign(menu, "HouseSign", true);
    // "none" has to be stored like any other choice, or the old TopHat would come back.
    EXPECT_EQ(game::Game::CurrentAccessory(), "none");
    EXPECT_EQ(game::SettingsStore::Get(game::SettingsKeys::CurrentAccessory), "none");
}

TEST_F(MenuModesTest, AMultiplayerSignOpensTheStartPanelAndTheRoomIsHandedOver) {
    menu_testing::Menu menu;
    ClickSign(menu, "HouseSign", false);
    EXPECT_TRUE(menu.Shown("UI/Multiplayer"));
    EXPECT_FALSE(menu.Shown("UI/Map"));
    // The chosen scene is only remembered here; creating a room is what loads it.
    EXPECT_EQ(menu.ui().MultiplayerLevelLoadName, "GameMultiplayer");
    // Gives a wrongly started load a few frames to show itself.
    menu.Step(5);
    EXPECT_EQ(menu.runtime().scenes().activeSceneName(), "DavIruStart") << "nothing loads yet";

    menu.Get<engine::InputField>("UI/Multiplayer/MultiplayerCreateRoom/Create").SetText("abc");
    menu.ui().CreateCustomMultiplayerRoom();
    EXPECT_EQ(MenuHandover::CustomMultiplayerRoomName(), "") << "3 characters are too few";
    // Typed before the room is created, because that call also hands over the player's name and
    // stores it.
    menu.Get<engine::InputField>("UI/Multiplayer/Name").SetText("Whiskers");
    menu.Get<engine::InputField>("UI/Multiplayer/MultiplayerCreateRoom/Create").SetText("abcd");
    menu.ui().CreateCustomMultiplayerRoom();
    EXPECT_EQ(MenuHandover::CustomMultiplayerRoomName(), "abcd");
    EXPECT_EQ(MenuHandover::MultiplayerName(), "Whiskers");
    EXPECT_EQ(game::SettingsStore::Get(game::SettingsKeys::MultiplayerName), "Whiskers");
    EXPECT_FALSE(menu.Shown("UI/Multiplayer/MultiplayerCreateRoom"));
    EXPECT_EQ(menu.SceneAfterLoading(), "GameMultiplayer");
    EXPECT_EQ(GameMode::GameType(), GameTypeMode::Multiplayer);
}

TEST_F(MenuModesTest, TheTutorialSignLoadsAtOnceInMultiplayerAndUnknownSignsDoNothing) {
    menu_testing::Menu menu;
    // Comes first on purpose: with no earlier choice remembered, an unknown sign has nothing to
    // open the start panel for.
    ClickSign(menu, "NoSuchSign", false);
    EXPECT_FALSE(menu.Shown("UI/Multiplayer")) << "no place was chosen before";
    // The tutorial skips the start panel, yet the mode stays multiplayer.
    ClickSign(menu, "TutorialPlaySign", false);
    EXPECT_EQ(menu.SceneAfterLoading(), "TutorialRoom");
    EXPECT_EQ(GameMode::GameType(), GameTypeMode::Multiplayer);
}

TEST_F(MenuModesTest, APlaceThatIsNotShippedSaysComingSoonAndTheMapStays) {
    // The message shows a readable form of the scene name: GardenMultiplayer2 becomes "Garden
    // multiplayer2", while Garden1 stays as it is.
    const std::pair<bool, const char*> modes[] = {{true, "Garden1"},
                                                  {false, "Garden multiplayer2"}};
    for (const auto& [singlePlayer, shown] : modes) {
        menu_testing::Menu menu;
        ClickSign(menu, "GardenSign", singlePlayer);
        menu.Step(5);
        EXPECT_EQ(menu.runtime().scenes().activeSceneName(), "DavIruStart");
        EXPECT_TRUE(menu.Shown("UI/ComingSoon"));
        EXPECT_EQ(menu.Get<engine::Text>("UI/ComingSoon").text,
                  std::string(shown) + " is coming soon!");
        EXPECT_TRUE(menu.Shown("UI/Map"));
        EXPECT_FALSE(menu.Shown("UI/Multiplayer")) << "no room is offered for it";
        EXPECT_FALSE(menu.Shown("UI/LoadLevelText"));
    }
    EXPECT_TRUE(log_.Contains("Scene Garden1 is not shipped yet"));
}

TEST_F(MenuModesTest, QuickStartGoesToTheTutorialUntilItWasFinished) {
    {
        menu_testing::Menu menu;
        menu.ui().QuickGameStart();
        EXPECT_TRUE(menu.adverts->interstitials.empty()) << "no pre-tutorial advert by default";
        EXPECT_EQ(menu.SceneAfterLoading(), "TutorialRoom");
        EXPECT_TRUE(MenuHandover::GameStarted()) << "the tutorial loads without the flag";
    }
    // From here on the tutorial counts as finished, so quick start has to pick a place instead.
    game::SettingsStore::Set(game::SettingsKeys::Tutorial, true);
    menu_testing::Menu menu;
    // Only sets the mode to survival for the next menu; this one is not stepped on to its scene.
    menu.ui().StartSurvival();
    menu_testing::Menu again;
    again.ui().QuickGameStart();
    EXPECT_EQ(again.adverts->interstitials, std::vector<bool>{true});
    // Quick start loads Beach itself, although the sign table gives BeachMultiplayer for survival.
    EXPECT_EQ(again.SceneAfterLoading(), "Beach");
    EXPECT_EQ(GameMode::GameType(), GameTypeMode::Survival) << "quick start keeps the last mode";
}

TEST_F(MenuModesTest, TheRemoteSwitchPutsAnAdvertBeforeTheTutorial) {
    menu_testing::Menu menu;
    // Set after the menu was built, so the switch has to be read when the tutorial is started and
    // not at start-up.
    menu.flags->values["show_pre_tutorial_ad_android"] = true;
    menu.ui().LoadTutorialLevel();
    EXPECT_TRUE(menu.ui().ShowPreTutorialAd);
    EXPECT_EQ(menu.adverts->interstitials, std::vector<bool>{false});
    EXPECT_EQ(menu.SceneAfterLoading(), "TutorialRoom");
}

struct EntryRow {
    // A pointer to a StartUI member without arguments, so one loop can call every operation in the
    // table.
    void (game::StartUI::*operation)();
    const char* scene;
};

TEST_F(MenuModesTest, EveryOtherWayOutLoadsItsScene) {
    const EntryRow table[] = {
        {&game::StartUI::StartSurvival, "Game"},
        {&game::StartUI::ShowPlayTimeLevel, "PlayTimeHouse"},
        {&game::StartUI::LoadHoplith, "DogJumpGame"},
        {&game::StartUI::LoadRopalo, "CatSwingMenu"},
        {&game::StartUI::LoadLoadingScene, "Loading"},
        {&game::StartUI::LoadChatScene, "Chat"},
        {&game::StartUI::StartHalloweenLevel, "Menu"},
        {&game::StartUI::StartEasterLevel, "mainGame"},
    };
    for (const EntryRow& row : table) {
        // Each row gets a new menu, because the call before it has left the old one for another
        // scene.
        menu_testing::Menu menu;
        (menu.ui().*row.operation)();
        EXPECT_EQ(menu.SceneAfterLoading(), row.scene);
    }
    // StartSurvival ran first, so this also shows that the rows after it end with its mode still
    // in place.
    EXPECT_EQ(GameMode::GameType(), GameTypeMode::Survival);
}

}  // namespace

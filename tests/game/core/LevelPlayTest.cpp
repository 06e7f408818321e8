/*
 * Plays place scenes by using objects directly and checks what follows: points and their share of
 * the maximum, the progress bar, the stored best share and the unlocking of the next place. A use
 * updates points, bar and stored values within the call, while the unlock panel needs a frame and
 * the pause after it a little longer. Some tests mark the next place as owned first, since its
 * unlock would stop the time they still have to run.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementHandler.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/SettingsKeys.h"
#include "game/interactions/ItemInteract.h"
#include "tests/game/core/PlaceFixture.h"

#include <limits>
#include <optional>

namespace {

using place_testing::Item;
using place_testing::Mission;
using place_testing::Place;
using place_testing::PlaceDocument;
namespace keys = game::SettingsKeys;

// Scores an object the way the action button does: its ItemInteract, or else its mission.
void Use(Place& place, const std::string& name) {
    engine::GameObject& object = place.Object(name);
    // The object must carry at least one of the two components; with both, only the ItemInteract
    // is called here.
    if (auto* item = object.GetComponent<game::ItemInteract>())
        item->HandleInteractionScore();
    else
        object.GetComponent<game::AchievementHandler>()->HandleAchivement();
}

class LevelPlayTest : public place_testing::FreshProcess {};

TEST_F(LevelPlayTest, ScriptedVisitsGiveMaximumShareAndStoredBest) {
    // Each ungrouped object and each distinct group is worth 10: A, B, C, g and M make 50. Using
    // A, G1 and G2 reaches 20 of that, or 0.4.
    const std::vector<nlohmann::json> sevenItemsAndAMission = {
        Item("A"),       Item("B"),       Item("C"),       Item("G1", "g"),
        Item("G2", "g"), Item("G3", "g"), Item("G4", "g"), Mission("M", "")};
    // An empty stored value means that the visit must leave no key behind, which is not the same
    // as a stored 0.
    struct Case {
        const char* what;
        std::vector<nlohmann::json> objects;
        std::vector<std::string> used;
        int maximum;
        float share;
        std::optional<float> stored;
    };
    const Case cases[] = {
        {"grouped objects move the bar once",
         sevenItemsAndAMission,
         {"A", "G1", "G2"},
         50,
         0.4f,
         0.4f},
        {"nothing used stores nothing", sevenItemsAndAMission, {}, 50, 0.0f, std::nullopt},
        {"a group shared by an object and a mission counts once",
         {Item("A", "shared"), Mission("M", "", "shared"), Item("B")},
         {"A", "M"},
         20,
         0.5f,
         0.5f},
        {"an ungrouped mission counts every firing, past the whole",
         {Item("A"), Mission("M", "")},
         {"M", "M", "M"},
         20,
         1.5f,
         1.5f},
        {"a place without scoring objects stays at zero", {}, {}, 0, 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh store, because a best share kept from an earlier Beach case
        // would hide a lower one.
        SetUp();
        Place place("Beach", PlaceDocument(c.objects));
        for (const std::string& name : c.used) Use(place, name);
        EXPECT_EQ(place.game().points().maximum(), c.maximum) << c.what;
        EXPECT_FLOAT_EQ(place.game().points().Share(), c.share) << c.what;
        // The bar stops at full, but the share and the stored best do not: three firings of M give
        // 30 of 20, or 1.5.
        EXPECT_FLOAT_EQ(place.Get<engine::Image>("UI/Bar").fillAmount, std::min(c.share, 1.0f))
            << c.what;
        const auto key = keys::LevelProgress("Beach");
        EXPECT_EQ(game::SettingsStore::Has(key), c.stored.has_value()) << c.what;
        if (c.stored) {
            EXPECT_FLOAT_EQ(game::SettingsStore::Get(key), *c.stored) << c.what;
        }
        TearDown();
    }
}

TEST_F(LevelPlayTest, AnObjectScoresOnceWithPopupAndTotal) {
    game::ItemUnlocks::SaveUnlocked("place_supermarket", false);  // time keeps running
    Place place("Beach",
                PlaceDocument({Item("Television")}, {{"ScoreTextPrefab", "prefabs/ScoreText"},
                                                     {"ScoreTextParent", "UI"}}));
    // The second use must add nothing, so the total stays at 100.
    Use(place, "Television");
    Use(place, "Television");
    EXPECT_EQ(game::Game::TotalScore(), 100);
    EXPECT_EQ(place.Get<engine::Text>("UI/Total").text, "100");
    EXPECT_EQ(place.Get<engine::Text>("UI/ScoreText/Label").text, "+100 Television");
    place.RunSeconds(2.1f);
    EXPECT_EQ(place.scene().FindByPath("UI/ScoreText"), nullptr);
}

TEST_F(LevelPlayTest, TheProgressStarPulsesWheneverTheBarMoves) {
    const nlohmann::json star = {
        {"name", "Star"},
        {"components",
         {{{"type", "Bounce"}, {"Scale", 1.5}, {"Time", 0.2}, {"BounceOnStart", false}}}}};
    // Using both items reaches a share of 1, which would otherwise unlock Supermarket and set the
    // time scale to 0 in the middle of the test.
    game::ItemUnlocks::SaveUnlocked("place_supermarket", false);
    Place place("Beach", PlaceDocument({Item("A"), Item("B"), star}, {{"ScoreStarImage", "Star"}}));
    const auto scale = [&] { return place.Object("Star").transform().localScale().x; };
    place.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(scale(), 1) << "still until something scores";
    // The first 0.15 seconds fall inside the 0.2-second pulse, and the following 0.5 seconds
    // outlast it. The second item shows that the pulse can start again.
    for (const char* item : {"A", "B"}) {
        Use(place, item);
        place.RunSeconds(0.15f);
        EXPECT_GT(scale(), 1.2f) << item;
        place.RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(scale(), 1) << item;
    }
}

TEST_F(LevelPlayTest, NextPlaceUnlocksOnceWhenTheSharePassesTheThreshold) {
    // Four equal items give steps of 0.25: B brings the share to 0.5, which is not enough, and C
    // brings it to 0.75, which is.
    Place place("Game", PlaceDocument({Item("A"), Item("B"), Item("C"), Item("D")}));
    const std::string garden = "place_garden";
    Use(place, "A");
    Use(place, "B");
    place.Step();
    EXPECT_FALSE(game::ItemUnlocks::CheckUnlocked(garden)) << "exactly half does not unlock";
    EXPECT_FALSE(place.Object("UI/Unlocked").activeSelf());

    Use(place, "C");
    // The unlock is recorded during the use itself, before any frame runs; the panel is checked
    // after the next one.
    EXPECT_TRUE(game::ItemUnlocks::CheckUnlocked(garden));
    EXPECT_FALSE(store_->HasUnsavedChanges()) << "the unlock and the share are on disk at once";
    place.Step();
    EXPECT_TRUE(place.Object("UI/Unlocked").activeSelf());
    EXPECT_TRUE(place.game().LevelUnlockShown());
    EXPECT_FLOAT_EQ(place.runtime().time().timeScale(), 1);
    // Time still runs normally when the panel opens, and must have stopped by the end of this
    // span.
    place.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(place.runtime().time().timeScale(), 0);

    Use(place, "D");
    EXPECT_EQ(log_.CountContaining("SaveBought place_garden"), 1);
}

TEST_F(LevelPlayTest, NoPanelWhenTheNextPlaceIsOwnedOrThereIsNone) {
    // An empty second value means that nothing is marked as owned beforehand. Playground has no
    // next place; FastFood does have one, Beach, yet the visit must add nothing for it.
    const std::pair<const char*, const char*> cases[] = {
        {"Game", "place_garden"}, {"Playground", ""}, {"FastFood", ""}};
    for (const auto& [scene, owned] : cases) {
        SetUp();
        if (*owned) game::ItemUnlocks::SaveUnlocked(owned, false);
        // Taken after the owned place is saved, so the comparison sees only what the visit itself
        // adds.
        const auto before = game::ItemUnlocks::BoughtItems();
        Place place(scene, PlaceDocument({Item("A")}));
        Use(place, "A");
        place.Step();
        EXPECT_FALSE(place.Object("UI/Unlocked").activeSelf()) << scene;
        EXPECT_EQ(game::ItemUnlocks::BoughtItems(), before) << scene;
        TearDown();
    }
}

TEST_F(LevelPlayTest, TheStoredBestShareNeverDecreases) {
    // The best share is stored before the visit. One of four items gives 0.25 and leaves 0.9
    // alone; all four give 1.0 and replace it.
    game::SettingsStore::Set(keys::LevelProgress("Beach"), 0.9f);
    game::ItemUnlocks::SaveUnlocked("place_supermarket", false);
    Place place("Beach", PlaceDocument({Item("A"), Item("B"), Item("C"), Item("D")}));
    Use(place, "A");
    EXPECT_FLOAT_EQ(game::SettingsStore::Get(keys::LevelProgress("Beach")), 0.9f);
    Use(place, "B");
    Use(place, "C");
    Use(place, "D");
    EXPECT_FLOAT_EQ(game::SettingsStore::Get(keys::LevelProgress("Beach")), 1.0f);
    EXPECT_FLOAT_EQ(place.game().currentProgress(), 1.0f);
}

TEST_F(LevelPlayTest, AStoredShareThatIsNotANumberReadsAsNoProgress) {
    // Written straight to the store under the key's name. If infinity counted as the best share,
    // the 0.5 from using A could never replace it.
    store_->SetFloat(keys::LevelProgress("Beach").name, std::numeric_limits<float>::infinity());
    game::ItemUnlocks::SaveUnlocked("place_supermarket", false);
    Place place("Beach", PlaceDocument({Item("A"), Item("B")}));
    EXPECT_FLOAT_EQ(place.game().currentProgress(), 0);
    Use(place, "A");
    EXPECT_FLOAT_EQ(game::SettingsStore::Get(keys::LevelProgress("Beach")), 0.5f);
}

TEST_F(LevelPlayTest, AnUnlockLostBeforeTheFlushIsRecordedOnTheNextVisit) {
    // A share of 0.75 without the garden unlock stands for a lost write. Starting the scene
    // records the unlock from the stored share alone, and no panel is shown.
    game::SettingsStore::Set(keys::LevelProgress("Game"), 0.75f);
    Place place("Game", PlaceDocument({Item("A")}));
    EXPECT_TRUE(game::ItemUnlocks::CheckUnlocked("place_garden"));
    EXPECT_FALSE(place.Object("UI/Unlocked").activeSelf());
    EXPECT_FALSE(place.game().LevelUnlockShown());
}

TEST_F(LevelPlayTest, PlaceOrders) {
    // The next place and the next scene can differ: Game unlocks the place Garden but leads on to
    // the scene Garden1, and Playground unlocks nothing yet leads on to FastFood. An empty string
    // means that there is no next one.
    const std::pair<const char*, const char*> nextPlace[] = {
        {"Beach", "Supermarket"}, {"Game", "Garden"},         {"Playground", ""},
        {"FastFood", "Beach"},    {"NatureOutdoor", "Beach"}, {"TutorialRoom", "Beach"}};
    for (const auto& [scene, place] : nextPlace)
        EXPECT_EQ(game::LevelCatalogue::NextPlaceToUnlock(scene), place) << scene;
    const std::pair<const char*, const char*> nextScene[] = {{"Beach", "Supermarket"},
                                                             {"Playground", "FastFood"},
                                                             {"FastFood", ""},
                                                             {"Game", "Garden1"}};
    for (const auto& [scene, next] : nextScene)
        EXPECT_EQ(game::LevelCatalogue::NextScene(scene), next) << scene;
    EXPECT_EQ(game::LevelCatalogue::PlaceItemId("Garden"), "place_garden");
}

}  // namespace

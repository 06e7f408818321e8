/*
 * Fires mission handlers and checks what a completion leaves behind: the diamond, the popup, the
 * stored flag, the points and the tick in the mission list. The registry decides whether a firing
 * is a first completion. It begins a visit with what was completed earlier and drops that shortly
 * after, so tests that depend on its memory run time past that moment before they fire. Loading
 * the scene again on the same store plays a second visit.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementHandler.h"
#include "game/core/AchievementTable.h"
#include "game/core/SettingsKeys.h"
#include "game/core/TriggerAchievementInteraction.h"
#include "tests/game/core/PlaceFixture.h"

#include <set>

namespace {

using place_testing::Item;
using place_testing::Mission;
using place_testing::Place;
using place_testing::PlaceDocument;
namespace keys = game::SettingsKeys;

// Goes straight to the handler, so no ItemInteract or trigger volume is involved. The object must
// carry an AchievementHandler, or Get throws.
void Fire(Place& place, const std::string& name) {
    place.Get<game::AchievementHandler>(name).HandleAchivement();
}

class MissionsTest : public place_testing::FreshProcess {
protected:
    // The registry forgets what was completed before 2 seconds into a visit.
    static void PastTheStart(Place& place) { place.RunSeconds(2.1f); }
};

TEST_F(MissionsTest, FirstFiringOfAVisitGivesOneDiamondAndThePopup) {
    // Two objects share one achievement, which shows that the reward belongs to the achievement
    // and not to the object.
    const auto document = PlaceDocument(
        {Mission("Cashpoint", "achievementATM"), Mission("CashpointAgain", "achievementATM")});
    Place place("Supermarket", document);
    PastTheStart(place);
    Fire(place, "Cashpoint");
    Fire(place, "Cashpoint");
    Fire(place, "CashpointAgain");
    EXPECT_EQ(game::ItemUnlocks::GetNumDiamonds(), 1);
    EXPECT_EQ(place.Get<engine::Text>("UI/Diamonds").text, "1");
    EXPECT_EQ(log_.CountContaining("ShowMissionCompletePopup achievementATM"), 1);
    EXPECT_EQ(place.Get<engine::Text>("UI/MissionPopup/MissionNameText").text, "Use the ATM");
    EXPECT_TRUE(game::SettingsStore::Get(keys::Achievement("achievementATM")));
    EXPECT_EQ(place.game().CompletedMissionNames(), std::vector<std::string>{"achievementATM"});

    // Loading again starts a new visit but keeps the store, the wallet and the captured log, so
    // the counts below add up over both visits: 1 + 1 = 2.
    place.Load("Supermarket", document);
    EXPECT_TRUE(game::LeaderboardServices::Instance()->IsCompleted("draventa_achievementATM"))
        << "until the place clears it, the registry holds what was ever completed";
    PastTheStart(place);
    Fire(place, "Cashpoint");
    Fire(place, "Cashpoint");
    EXPECT_EQ(game::ItemUnlocks::GetNumDiamonds(), 2);
    EXPECT_EQ(log_.CountContaining("ShowMissionCompletePopup achievementATM"), 2);
}

TEST_F(MissionsTest, ACountedAchievementCompletesAtItsTenthHitOfTheScene) {
    const auto document = PlaceDocument({Mission("Mice", "achievementKnockOver10Mice")});
    const auto flag = keys::Achievement("achievementKnockOver10Mice");
    Place place("Farm", document);
    PastTheStart(place);
    // Hits 1 to 9 must leave neither a popup nor a stored flag. The tenth brings both, and the
    // eleventh must not bring another popup.
    for (int hit = 1; hit <= 9; ++hit) Fire(place, "Mice");
    EXPECT_EQ(log_.CountContaining("ShowMissionCompletePopup"), 0);
    EXPECT_FALSE(game::SettingsStore::Has(flag)) << "nine of ten is not completed";
    Fire(place, "Mice");
    EXPECT_EQ(log_.CountContaining("ShowMissionCompletePopup achievementKnockOver10Mice"), 1);
    EXPECT_TRUE(game::SettingsStore::Get(flag));
    Fire(place, "Mice");
    EXPECT_EQ(log_.CountContaining("ShowMissionCompletePopup"), 1);
    EXPECT_EQ(game::ItemUnlocks::GetNumDiamonds(), 0) << "counted achievements give no diamond";

    place.Load("Farm", document);
    PastTheStart(place);
    // Had the old count carried over, these nine hits could have completed it early; the popup
    // total has to stay at 1 until the tenth.
    for (int hit = 1; hit <= 9; ++hit) Fire(place, "Mice");
    EXPECT_EQ(log_.CountContaining("ShowMissionCompletePopup"), 1) << "the count restarts";
    Fire(place, "Mice");
    EXPECT_EQ(log_.CountContaining("ShowMissionCompletePopup achievementKnockOver10Mice"), 2)
        << "the tenth hit of the new scene completes it again";
}

TEST_F(MissionsTest, AHandlerWithoutANameOnlyCountsProgress) {
    // A mission without a group scores 10 on each firing, so two firings give 20.
    Place place("Farm", PlaceDocument({Item("A"), Mission("Plain", "")}));
    Fire(place, "Plain");
    Fire(place, "Plain");
    EXPECT_EQ(place.game().points().current(), 20);
    EXPECT_EQ(game::ItemUnlocks::GetNumDiamonds(), 0);
    EXPECT_EQ(log_.CountContaining("ShowMissionCompletePopup"), 0);
}

TEST_F(MissionsTest, WithoutARegistryEveryFiringGivesADiamondAndNothingIsRecorded) {
    nlohmann::json document = PlaceDocument({Mission("Cashpoint", "achievementATM")});
    // Index 0 is the Systems object, and the registry is its first component. CoinsManager stays,
    // so diamonds can still be paid.
    document["objects"][0]["components"].erase(0);  // no LeaderboardServices
    Place place("Supermarket", document);
    // With no registry to remember the first completion, the second firing is paid like the first.
    Fire(place, "Cashpoint");
    Fire(place, "Cashpoint");
    EXPECT_EQ(game::ItemUnlocks::GetNumDiamonds(), 2);
    EXPECT_FALSE(game::SettingsStore::Has(keys::Achievement("achievementATM")));
    EXPECT_EQ(place.game().points().current(), 20);
}

TEST_F(MissionsTest, AnimalHeadsRecordTheirNumberedAchievement) {
    Place place("NatureOutdoor", PlaceDocument({}));
    PastTheStart(place);
    // The animal is passed as Fox but its flag is kept under the lower-case fox. An unknown name
    // such as Dragon is logged and leaves no flag.
    game::LeaderboardServices::Instance()->UnlockAnimalHeadAchievement("Fox");
    EXPECT_TRUE(game::SettingsStore::Get(keys::Achievement("achievementCollectedAnimal7")));
    EXPECT_TRUE(game::SettingsStore::Get(keys::AnimalUnlocked("fox")));
    game::LeaderboardServices::Instance()->UnlockAnimalHeadAchievement("Dragon");
    EXPECT_TRUE(log_.Contains("animalname Dragon is not a collectable animal"));
    EXPECT_FALSE(game::SettingsStore::Has(keys::AnimalUnlocked("dragon")));
}

TEST_F(MissionsTest, MissionListTicksTheMissionsOfThisVisit) {
    // Four objects give three rows, because both cashpoints share one achievement. The unknown
    // achievement still gets a row, with an empty title.
    nlohmann::json document = PlaceDocument(
        {Item("Tv", "", "achievementBreakTheTv"), Mission("Cashpoint", "achievementATM"),
         Mission("Cashpoint2", "achievementATM"), Mission("Odd", "achievementNoSuchThing")},
        {{"MissionItemPrefab", "prefabs/MissionItem"}, {"MissionScrollContent", "UI/List"}});
    // Index 1 is the UI object; the List added here is the parent that MissionScrollContent names.
    document["objects"][1]["children"].push_back({{"name", "List"}});
    Place place("Beach", document);
    PastTheStart(place);
    Fire(place, "Cashpoint");
    place.game().ShowMissionPanel();
    place.game().ShowMissionPanel();  // opened again: the first rows go while being walked
    // After this frame the rows of the first opening are gone, which leaves 3 and not 6.
    place.Step();
    const auto& rows = place.Object("UI/List").transform().children();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::pair<std::string, bool>> shown;
    for (engine::Transform* row : rows)
        shown.emplace_back(
            row->Find("Title")->gameObject().GetComponent<engine::Text>()->text,
            row->Find("TickImage")->gameObject().GetComponent<engine::Image>()->enabled());
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Break the TV", false}, {"Use the ATM", true}, {"", false}};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(log_.Contains("achievementId draventa_achievementNoSuchThing missing"));
}

TEST_F(MissionsTest, TriggerVolumesFireForThePetAndWhatItMoves) {
    const std::pair<const char*, bool> cases[] = {
        {"Player", true}, {"DriveToObject", true}, {"CollideObject", true}, {"Untagged", false}};
    Place place("Beach", PlaceDocument({}));
    for (const auto& [tag, fires] : cases) {
        // The rule is asked directly, so no colliders or physics frames are needed.
        engine::GameObject& entering = place.scene().CreateGameObject("Visitor");
        entering.tag = tag;
        EXPECT_EQ(game::TriggerAchievementInteraction::Fires(entering), fires) << tag;
    }
    // No tag is set here, so the object qualifies by its name.
    engine::GameObject& shadow = place.scene().CreateGameObject("ShadowFollow");
    EXPECT_TRUE(game::TriggerAchievementInteraction::Fires(shadow));
}

TEST_F(MissionsTest, TheTableHasEveryAchievementOnce) {
    const auto& entries = game::AchievementTable::Entries();
    // A set drops repeated ids, so equal sizes at the end mean that no id occurs twice.
    std::set<std::string_view> ids;
    for (const auto& [id, title] : entries) {
        EXPECT_TRUE(id.starts_with(game::AchievementTable::IdPrefix)) << id;
        EXPECT_FALSE(title.empty()) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), entries.size());
}

}  // namespace

/*
 * Exercises collectables from spawning to the wallet: which spawn points get filled, how days
 * since install become a score bonus, and what a pick-up adds. Scenes are assembled as JSON, and
 * constructing a Place starts the scene and runs one frame, so spawners and modifiers have already
 * acted when the checks begin. Whatever a scene reads at its start, such as the clock and the
 * stored install date, has to be set before that.
 */
#include "engine/calendar/WallClock.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "game/core/Coin.h"
#include "game/core/CoinGemSpawner.h"
#include "game/core/CoinsManager.h"
#include "game/core/Diamond.h"
#include "game/core/SettingsKeys.h"
#include "tests/game/core/PlaceFixture.h"

namespace {

using place_testing::Place;
using place_testing::PlaceDocument;
namespace keys = game::SettingsKeys;

const engine::DateTime kNow = *engine::DateTime::FromFields({2026, 6, 1, 12, 0, 0, 0});

// The children are numbered from 0, so a count of 3 for CoinPoints gives CoinPoints0 to
// CoinPoints2, one unit apart along x.
nlohmann::json Points(const std::string& name, int count) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        children.push_back({{"name", name + std::to_string(i)}, {"position", {i, 0, 3}}});
    return {{"name", name}, {"children", children}};
}

nlohmann::json Spawner(int coins, int diamonds) {
    return {{"name", "Spawner"},
            {"components",
             {{{"type", "CoinGemSpawner"},
               {"CoinPrefab", "prefabs/Coin"},
               {"DiamondPrefab", "prefabs/Diamond"},
               {"CoinSpawnPointsParent", "CoinPoints"},
               {"DiamondSpawnPointsParent", "DiamondPoints"},
               {"NumCoinsToSpawn", coins},
               {"NumDiamondsToSpawn", diamonds}}}}};
}

// The points that got a collectable, in point order.
std::vector<std::string> Filled(Place& place, const std::string& parent) {
    std::vector<std::string> filled;
    // The points are built without children, so a child can only be something the spawner put
    // there.
    for (engine::Transform* point : place.Object(parent).transform().children())
        if (point->childCount() > 0) filled.push_back(point->gameObject().name);
    return filled;
}

class CoinsTest : public place_testing::FreshProcess {
protected:
    // Needs SetUp to have attached a store, and must run before the Place whose modifier reads the
    // date. A negative number of days puts the install in the future.
    void InstalledDaysAgo(double days) {
        engine::WallClock::SetFixed(kNow);
        game::SettingsStore::Set(keys::DateGameInstalledKey, kNow.AddSeconds(-days * 24 * 60 * 60));
    }
    static nlohmann::json Modifier() {
        return {{"name", "Bonus"}, {"components", {{{"type", "TimePlayedModifier"}}}}};
    }
};

TEST_F(CoinsTest, TheSpawnerPicksTheSamePointsForTheSameSeed) {
    const auto document =
        PlaceDocument({Points("CoinPoints", 12), Points("DiamondPoints", 3), Spawner(4, 2)});
    std::vector<std::vector<std::string>> coinsBySeed;
    // Seed 7 runs twice and seed 8 once, so entries 0 and 1 must agree while entry 2 must differ.
    for (uint64_t seed : {7, 7, 8}) {
        Place place("Beach", document, seed);
        coinsBySeed.push_back(Filled(place, "CoinPoints"));
        EXPECT_EQ(coinsBySeed.back().size(), 4u);
        EXPECT_EQ(Filled(place, "DiamondPoints").size(), 2u);
    }
    EXPECT_EQ(coinsBySeed[0], coinsBySeed[1]);
    EXPECT_NE(coinsBySeed[0], coinsBySeed[2]);

    // Separate generators with one seed give both shuffles the same starting state.
    engine::Random a(42), b(42);
    Place place("Beach", PlaceDocument({Points("CoinPoints", 12)}));
    auto first = game::CoinGemSpawner::Shuffled(place.Object("CoinPoints").transform(), a);
    auto second = game::CoinGemSpawner::Shuffled(place.Object("CoinPoints").transform(), b);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, place.Object("CoinPoints").transform().children()) << "seed 42 reorders";
}

TEST_F(CoinsTest, FewerPointsThanAskedFillEveryPointAndNoDiamondParentPlacesCoinsOnly) {
    nlohmann::json spawner = Spawner(5, 4);
    // Erasing the field leaves 4 diamonds requested with no points to hold them.
    spawner["components"][0].erase("DiamondSpawnPointsParent");
    Place place("Beach", PlaceDocument({Points("CoinPoints", 3), spawner}));
    EXPECT_EQ(Filled(place, "CoinPoints").size(), 3u);
    // The spawner lowers its own count from the 5 asked for to the 3 points available.
    EXPECT_EQ(place.Get<game::CoinGemSpawner>("Spawner").NumCoinsToSpawn, 3);
    EXPECT_EQ(place.scene().FindObjectsOfType<game::Diamond>().size(), 0u);
}

TEST_F(CoinsTest, BonusByDaysSinceInstall) {
    // Exactly 1 day still gives 1 while 1.01 gives 2, and exactly 2 gives 2 while 2.5 gives 3, so
    // those edges belong to the lower step. An install date 3 days ahead of the clock gets the
    // lowest bonus.
    const std::pair<double, int> cases[] = {{-3, 1},  {0.5, 1}, {1.0, 1}, {1.01, 2}, {2, 2},
                                            {2.5, 3}, {5, 3},   {10, 4},  {14, 4},   {20, 5},
                                            {30, 5},  {31, 6},  {40, 6}};
    for (const auto& [days, bonus] : cases) {
        // Run again by hand to replace the store, so no setting from the previous case carries
        // over.
        SetUp();
        InstalledDaysAgo(days);
        Place place("Beach", PlaceDocument({Modifier()}));
        EXPECT_EQ(game::TimePlayedModifier::ScoreBonusModifier(), bonus) << days << " days";
        TearDown();
    }
}

TEST_F(CoinsTest, AnUnparsableInstallDateIsTreatedAsNeverStored) {
    engine::WallClock::SetFixed(kNow);
    // Writes raw text under the key's name, since the typed Set is given a DateTime.
    game::SettingsStore::SetString(keys::DateGameInstalledKey.name, "last tuesday");
    Place place("Beach", PlaceDocument({Modifier()}));
    EXPECT_TRUE(log_.Contains("TimePlayedModifier : first install"));
    // The unreadable text has been replaced by the current time, so the age is zero days and the
    // bonus is 1.
    EXPECT_EQ(game::SettingsStore::Get(keys::DateGameInstalledKey), kNow);
    EXPECT_EQ(game::TimePlayedModifier::ScoreBonusModifier(), 1);
}

TEST_F(CoinsTest, CollectedCoinsAndDiamondsCarryTheBonus) {
    // Ten days give a bonus of 4, so a coin worth 25 adds 25 * 4 = 100 and a diamond adds 1 * 4 =
    // 4.
    InstalledDaysAgo(10);
    Place place("Beach", PlaceDocument({Modifier(),
                                        {{"name", "Coin"}, {"prefab", "prefabs/Coin"}},
                                        {{"name", "Diamond"}, {"prefab", "prefabs/Diamond"}}}));
    engine::GameObject& pet = place.Object("CharController");
    place.Get<game::Coin>("Coin").Collect(pet);
    place.Get<game::Diamond>("Diamond").Collect(pet);
    place.Step();
    EXPECT_EQ(game::ItemUnlocks::GetNumCoins(), 100);
    EXPECT_EQ(game::ItemUnlocks::GetNumDiamonds(), 4);
    EXPECT_EQ(place.Get<engine::Text>("UI/Diamonds").text, "4");
    EXPECT_TRUE(store_->HasUnsavedChanges()) << "collected money waits for the paced flush";
    EXPECT_EQ(place.scene().FindByPath("Coin"), nullptr);
    EXPECT_EQ(place.scene().FindByPath("Diamond"), nullptr);
}

TEST_F(CoinsTest, OnlyThePetPicksUpACoinThroughTheTrigger) {
    // Sets up two separate overlaps: the pet with Coin at the origin, and the ball with Coin2 five
    // units away. Gravity is off so that the ball stays on its coin.
    nlohmann::json document =
        PlaceDocument({{{"name", "Coin"}, {"prefab", "prefabs/Coin"}, {"position", {0, 0, 0}}},
                       {{"name", "Ball"},
                        {"position", {5, 0, 0}},
                        {"components",
                         {{{"type", "Rigidbody"}, {"UseGravity", false}},
                          {{"type", "SphereCollider"}, {"Radius", 0.3}}}}},
                       {{"name", "Coin2"}, {"prefab", "prefabs/Coin"}, {"position", {5, 0, 0}}}});
    // PlaceDocument puts two service objects first, so index 2 is the pet root. It has no body or
    // collider of its own, and the two components added below let it touch the coin.
    nlohmann::json& pet = document["objects"][2];
    pet["position"] = {0, 0, 0};
    pet["components"].push_back(
        {{"type", "Rigidbody"}, {"IsKinematic", true}, {"UseGravity", false}});
    pet["components"].push_back({{"type", "CapsuleCollider"}, {"Radius", 0.3}, {"Height", 1}});
    Place place("Beach", document);
    place.Step(5);
    EXPECT_EQ(place.scene().FindByPath("Coin"), nullptr);
    EXPECT_NE(place.scene().FindByPath("Coin2"), nullptr) << "a ball is not the pet";
    EXPECT_EQ(game::ItemUnlocks::GetNumCoins(), 25);
}

// The document is written out in full because PlaceDocument would add the pet root with its Game
// component.
TEST_F(CoinsTest, TheWalletWorksWithoutALevelController) {
    Place place("Beach", {{"objects",
                           {{{"name", "Wallet"}, {"components", {{{"type", "CoinsManager"}}}}},
                            {{"name", "Coin"}, {"prefab", "prefabs/Coin"}},
                            {{"name", "Pet"}, {"tag", "Player"}}}}});
    place.Get<game::CoinsManager>("Wallet").AddCoins(30, true);
    place.Get<game::CoinsManager>("Wallet").AddDiamond(glm::vec3(0), true);
    place.Get<game::Coin>("Coin").Collect(place.Object("Pet"));
    place.Step();
    EXPECT_EQ(game::ItemUnlocks::GetNumCoins(), 30)
        << "a pick-up without a controller adds nothing";
    EXPECT_EQ(game::ItemUnlocks::GetNumDiamonds(), 1);
    EXPECT_EQ(place.scene().FindByPath("Coin"), nullptr);
}

}  // namespace

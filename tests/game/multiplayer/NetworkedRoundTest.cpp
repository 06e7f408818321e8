// Rounds over the loopback wire: a knock scores once for the knocker and resets on every client,
// a coin that two players touch at once pays one of them and vanishes everywhere, a round ends
// with the same table everywhere, and a new master keeps the running round.

#include "tests/game/multiplayer/LoopbackRoom.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/TimePlayedModifier.h"
#include "game/frontend/ItemUnlocks.h"
#include "game/multiplayer/MultiplayerCoin.h"
#include "game/multiplayer/MultiplayerTimer.h"
#include "game/multiplayer/NetworkView.h"
#include "game/multiplayer/NetworkItemCollission.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using multiplayer_testing::Client;
using multiplayer_testing::LoopbackRoom;

constexpr const char* kRoundScene = R"({"objects": [
  {"name": "MultiplayerSetup", "components": [
    {"type": "MultiplayerGameSetup"},
    {"type": "MultiplayerTimer", "SecondsPerTurn": 3, "WaitAfterCompleteTime": 1}]},
  {"name": "KnockBox", "position": [20, 0, 0], "components": [
    {"type": "NetworkView", "SceneViewId": 1, "SyncTransform": false},
    {"type": "NetworkItemCollission", "ResetTime": 0.5}]}
]})";

game::MultiplayerTimer& TimerOf(Client& client) {
    return client.harness->Get<game::MultiplayerTimer>("MultiplayerSetup");
}

// The table without the highlight of the reader's own line.
std::string Plain(const std::string& table) {
    return std::regex_replace(table, std::regex("</?color[^>]*>"), "");
}

// Joins a client and steps until its own pet has started.
void Join(LoopbackRoom& room, std::vector<Client*>& present, Client& client) {
    present.push_back(&client);
    ASSERT_TRUE(room.RunUntil(present, [&] { return client.Local() != nullptr; }));
}

TEST(NetworkedRound, AKnockScoresOnceForTheKnockerAndTheRoundEndsWithOneTableEverywhere) {
    LoopbackRoom room;
    std::vector<Client*> present;
    Client alma(room.network, "Alma", "Panda", kRoundScene);
    Join(room, present, alma);
    Client bruno(room.network, "Bruno", "Rex", kRoundScene);
    Join(room, present, bruno);
    ASSERT_TRUE(room.RunUntil(present, [&] {
        return TimerOf(alma).StartTime != 0 && TimerOf(alma).StartTime == TimerOf(bruno).StartTime;
    }));

    auto& almaBox = alma.harness->Get<game::NetworkItemCollission>("KnockBox");
    auto& brunoBox = bruno.harness->Get<game::NetworkItemCollission>("KnockBox");
    engine::Collision almaBump;
    almaBump.gameObject = &alma.Local()->gameObject();
    almaBox.OnCollisionEnter(almaBump);
    almaBox.OnCollisionEnter(almaBump);
    // Alma's pet as Bruno sees it bumps Bruno's copy of the box: nothing to score there.
    engine::Collision remoteBump;
    remoteBump.gameObject = &bruno.PetShowing("Panda")->gameObject();
    brunoBox.OnCollisionEnter(remoteBump);
    EXPECT_TRUE(almaBox.Collided);
    EXPECT_FALSE(brunoBox.Collided);

    ASSERT_TRUE(room.RunUntil(present, [&] {
        return alma.Local()->roundsEnded() == 1 && bruno.Local()->roundsEnded() == 1;
    }));
    EXPECT_FALSE(almaBox.Collided) << "the knocker's reset reached its own client";
    const std::string expected = "1:  Alma\t <i>25</i>\n2:  Bruno\t <i>0</i>\n";
    EXPECT_EQ(Plain(alma.Local()->lastResults()), expected);
    EXPECT_EQ(Plain(bruno.Local()->lastResults()), expected);
}

constexpr const char* kCoinScene = R"({"objects": [
  {"name": "MultiplayerSetup", "components": [{"type": "MultiplayerGameSetup"}]},
  {"name": "Coin", "position": [20, 0, 0], "components": [
    {"type": "BoxCollider", "IsTrigger": true},
    {"type": "NetworkView", "SceneViewId": 2, "SyncTransform": false},
    {"type": "MultiplayerCoin", "ResetTime": 5}]}
]})";

// The local pet of a client walks into its copy of the coin.
void TouchCoin(Client& client) {
    client.harness->Get<game::MultiplayerCoin>("Coin").OnTriggerEnter(
        *client.Local()->gameObject().GetComponent<engine::Collider>());
}

TEST(NetworkedRound, ACoinTouchedByTwoPlayersAtOncePaysOneAndVanishesEverywhere) {
    platform::net::LoopbackConditions lossyAndReordering;
    lossyAndReordering.lossRate = 0.2;
    lossyAndReordering.delay = 0.005;
    lossyAndReordering.jitter = 0.03;
    LoopbackRoom room(lossyAndReordering);
    std::vector<Client*> present;
    Client alma(room.network, "Alma", "Panda", kCoinScene);
    Join(room, present, alma);
    Client bruno(room.network, "Bruno", "Rex", kCoinScene);
    Join(room, present, bruno);
    ASSERT_TRUE(room.RunUntil(present, [&] { return alma.session().client().Players().size() == 2; }));
    auto& almaCoin = alma.harness->Get<game::MultiplayerCoin>("Coin");
    auto& brunoCoin = bruno.harness->Get<game::MultiplayerCoin>("Coin");
    const int payout = 25 * game::TimePlayedModifier::ScoreBonusModifier();
    const std::int32_t before = game::ItemUnlocks::GetNumCoins();

    TouchCoin(alma);
    TouchCoin(bruno);
    ASSERT_TRUE(room.RunUntil(present, [&] { return almaCoin.Taken() && brunoCoin.Taken(); }));
    // A player who is not the master cannot name himself the taker nor bring the coin back.
    bruno.harness->Get<game::NetworkView>("Coin").Rpc(
        game::MultiplayerCoin::TakenCall, platform::net::RpcTarget::AllViaServer,
        {platform::net::NetValue(bruno.session().client().LocalPlayer()->id)}, false);
    bruno.harness->Get<game::NetworkView>("Coin").Rpc(
        "SetPosRotNetwork", platform::net::RpcTarget::AllViaServer, {}, false);
    // Calls from one player arrive in order: once his emoticon is in, so are the forgeries.
    bruno.Local()->ChangeEmoticon("after-forgeries");
    ASSERT_TRUE(room.RunUntil(present, [&] {
        const game::MultiplayerGame* brunoOnAlma = alma.PetShowing("Rex");
        return brunoOnAlma && brunoOnAlma->emoticon() == "after-forgeries";
    }));
    EXPECT_EQ(game::ItemUnlocks::GetNumCoins(), before + payout) << "exactly one wallet is paid";
    EXPECT_TRUE(almaCoin.Taken() && brunoCoin.Taken()) << "only the master brings the coin back";
    ASSERT_TRUE(room.RunUntil(present, [&] { return !almaCoin.Away() && !brunoCoin.Away(); }));

    TouchCoin(bruno);
    ASSERT_TRUE(room.RunUntil(present, [&] { return almaCoin.Away(); }));
    room.RunUntil(present, [&] { return game::ItemUnlocks::GetNumCoins() == before + 2 * payout; });
    EXPECT_EQ(game::ItemUnlocks::GetNumCoins(), before + 2 * payout);
}

TEST(NetworkedRound, WhenTheMasterLeavesTheNextOneKeepsTheRoundAndStartsTheNext) {
    LoopbackRoom room;
    std::vector<Client*> present;
    auto alma = std::make_unique<Client>(room.network, "Alma", "Panda", kRoundScene);
    Join(room, present, *alma);
    Client bruno(room.network, "Bruno", "Rex", kRoundScene);
    Join(room, present, bruno);
    Client cleo(room.network, "Cleo", "Bunny", kRoundScene);
    Join(room, present, cleo);
    ASSERT_TRUE(room.RunUntil(present, [&] {
        return TimerOf(cleo).StartTime != 0 && TimerOf(bruno).StartTime == TimerOf(cleo).StartTime;
    }));
    const double round = TimerOf(cleo).StartTime;

    present.erase(present.begin());
    alma.reset();
    ASSERT_TRUE(room.RunUntil(present, [&] { return bruno.session().client().IsMasterClient(); }));
    EXPECT_EQ(TimerOf(bruno).StartTime, round);
    EXPECT_EQ(TimerOf(cleo).StartTime, round);
    EXPECT_TRUE(room.RunUntil(present, [&] {
        return TimerOf(cleo).StartTime > round && TimerOf(bruno).StartTime == TimerOf(cleo).StartTime;
    })) << "the new master starts the next round after the results";
}

}  // namespace

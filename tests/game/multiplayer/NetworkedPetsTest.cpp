// Two game clients meet in a room over the in-process loopback wire, which loses and reorders
// packets: every copy of a pet still shows its owner's model and name, and a late joiner sees
// the last emoticon its owner sent before.

#include "tests/support/SceneHarness.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/Game.h"
#include "game/frontend/MenuHandover.h"
#include "game/multiplayer/MultiplayerGame.h"
#include "game/multiplayer/NetSession.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

using testing_support::SceneHarness;

constexpr const char* kScene = R"({"objects": [
  {"name": "MultiplayerSetup", "components": [{"type": "MultiplayerGameSetup"}]}
]})";

// A client of the loopback room server: a running scene whose session connects over the wire.
struct Client {
    Client(platform::net::LoopbackNetwork& network, const std::string& name, const std::string& pet) {
        SceneHarness::Options options;
        options.sceneName = "GameMultiplayer";
        harness = std::make_unique<SceneHarness>(kScene, options);
        session().SetTransportFactory([&network] { return network.Connect("room-server"); });
        game::MenuHandover::MultiplayerName() = name;
        game::Game::PetName() = pet;
    }
    game::NetSession& session() {
        return *harness->runtime().services().Find<game::NetSession>();
    }
    std::vector<game::MultiplayerGame*> Pets() {
        return harness->scene().FindObjectsOfType<game::MultiplayerGame>();
    }
    game::MultiplayerGame* Local() {
        for (auto* pet : Pets())
            if (pet->IsLocal()) return pet;
        return nullptr;
    }
    game::MultiplayerGame* PetShowing(const std::string& model) {
        for (auto* pet : Pets())
            if (pet->petName() == model) return pet;
        return nullptr;
    }
    std::unique_ptr<SceneHarness> harness;
};

class NetworkedPets : public ::testing::TestWithParam<platform::net::LoopbackConditions> {
protected:
    NetworkedPets() {
        network.conditions = GetParam();
        listening = network.Listen("room-server");
        server = std::make_unique<platform::net::NetServer>(*listening);
    }
    // Steps the server and every client in real time until done holds (at most ten seconds).
    bool RunUntil(const std::vector<Client*>& clients, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            server->Service();
            for (Client* client : clients) client->harness->Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    platform::net::LoopbackNetwork network;
    std::unique_ptr<platform::net::ServerTransport> listening;
    std::unique_ptr<platform::net::NetServer> server;
};

TEST_P(NetworkedPets, EveryCopyShowsItsOwnersChoiceAndALateJoinerTheLastEmoticon) {
    Client alma(network, "Alma", "Panda");
    ASSERT_TRUE(RunUntil({&alma}, [&] { return alma.Local() && alma.Local()->petName() == "Panda"; }));
    game::MultiplayerGame& almaPet = *alma.Local();
    for (const char* emoticon : {"happy", "sad", "angry"}) almaPet.ChangeEmoticon(emoticon);

    Client bruno(network, "Bruno", "Rex");
    ASSERT_TRUE(RunUntil({&alma, &bruno}, [&] {
        auto* almaOnBruno = bruno.PetShowing("Panda");
        auto* brunoOnAlma = alma.PetShowing("Rex");
        return almaOnBruno && brunoOnAlma && almaOnBruno->nameTag() == "Alma" &&
               almaOnBruno->emoticon() == "angry" && brunoOnAlma->nameTag() == "Bruno";
    })) << "Bruno sees " << bruno.Pets().size() << " pets, Alma " << alma.Pets().size();
    EXPECT_EQ(alma.Pets().size(), 2u);
    EXPECT_EQ(bruno.Pets().size(), 2u);
    // The owner's own name tag is never written.
    EXPECT_EQ(alma.PetShowing("Panda")->nameTag(), "");
    EXPECT_FALSE(bruno.PetShowing("Panda")->IsLocal());
}

platform::net::LoopbackConditions Lossy() {
    platform::net::LoopbackConditions conditions;
    conditions.lossRate = 0.2;
    return conditions;
}

platform::net::LoopbackConditions Reordering() {
    platform::net::LoopbackConditions conditions;
    conditions.delay = 0.005;
    conditions.jitter = 0.03;
    return conditions;
}

INSTANTIATE_TEST_SUITE_P(Wire, NetworkedPets, ::testing::Values(Lossy(), Reordering()));

}  // namespace

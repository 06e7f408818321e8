#pragma once

// Game clients in one room of a room server over the in-process loopback wire, for the
// multiplayer tests: each client is a running scene whose session connects over the wire.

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

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace multiplayer_testing {

using testing_support::SceneHarness;

/// The smallest multiplayer scene: the setup alone.
inline constexpr const char* kSetupOnly = R"({"objects": [
  {"name": "MultiplayerSetup", "components": [{"type": "MultiplayerGameSetup"}]}
]})";

// A client of the loopback room server: a running scene whose session connects over the wire.
struct Client {
    Client(platform::net::LoopbackNetwork& network, const std::string& name, const std::string& pet,
           const char* sceneJson = kSetupOnly, const std::string& accessory = "none") {
        SceneHarness::Options options;
        options.sceneName = "GameMultiplayer";
        harness = std::make_unique<SceneHarness>(sceneJson, options);
        session().SetTransportFactory([&network] { return network.Connect("room-server"); });
        game::MenuHandover::MultiplayerName() = name;
        game::Game::PetName() = pet;
        game::Game::CurrentAccessory() = accessory;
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

/// A room server on the loopback wire and the stepping of its clients.
struct LoopbackRoom {
    explicit LoopbackRoom(platform::net::LoopbackConditions conditions = {}) {
        network.conditions = conditions;
        listening = network.Listen("room-server");
        server = std::make_unique<platform::net::NetServer>(*listening);
    }
    /// Steps the server and every client until done holds (at most ten seconds), pausing between
    /// frames; a pause of one frame's length keeps game time in step with the wire's real time.
    bool RunUntil(const std::vector<Client*>& clients, const std::function<bool()>& done,
                  std::chrono::milliseconds pause = std::chrono::milliseconds(1)) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (server) server->Service();
            for (Client* client : clients) client->harness->Step();
            if (done()) return true;
            std::this_thread::sleep_for(pause);
        }
        return false;
    }

    platform::net::LoopbackNetwork network;
    std::unique_ptr<platform::net::ServerTransport> listening;
    std::unique_ptr<platform::net::NetServer> server;
};

}  // namespace multiplayer_testing

// Several headless runners meet in one room of a real draventa-server process: each player's
// summary lists every player of the room with its score.

#include "tests/apps/RoomServerProcess.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include "engine/settings/PreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

namespace {

using testing_support::ProgramRun;
using testing_support::RoomServerProcess;
using testing_support::TempDir;

struct Player {
    std::string name;
    std::string pet;
};

// A profile whose player chose a pet and a multiplayer name in the menu.
void WriteProfile(const TempDir& folder, const Player& player) {
    auto store = engine::PreferenceStore::OpenFile(folder.Path() / "settings.db");
    store->SetString("MultiplayerName", player.name);
    store->SetString("PetName", player.pet);
    store->Save();
}

nlohmann::json RunPlayer(const TempDir& profile, std::uint16_t port, const std::string& seconds) {
    const ProgramRun run = ProgramRun::Of(
        "apps/draventa-sim/draventa-sim",
        "--scene GameMultiplayer --seconds " + seconds + " --server 127.0.0.1:" +
            std::to_string(port) + " --profile " + profile.Path().string() + " 2>/dev/null");
    EXPECT_EQ(run.status, 0) << run.output;
    return nlohmann::json::parse(run.output, nullptr, false);
}

TEST(MultiplayerRoomRun, PlayersOfOneSceneMeetInOneRoomAndSeeEveryonesName) {
    RoomServerProcess server;
    ASSERT_TRUE(server.Running());
    const std::vector<Player> players = {{"Alma", "Panda"}, {"Bruno", "Rex"}, {"Cleo", "Bunny"}};
    std::vector<TempDir> profiles(players.size());
    std::vector<std::future<nlohmann::json>> runs;
    for (std::size_t i = 0; i < players.size(); ++i) {
        WriteProfile(profiles[i], players[i]);
        const std::string seconds = "5";
        runs.push_back(std::async(std::launch::async, RunPlayer, std::cref(profiles[i]),
                                  server.Port(), seconds));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const nlohmann::json summary = runs[i].get();
        ASSERT_TRUE(summary.is_object()) << players[i].name;
        std::vector<std::string> names = summary.value("players", std::vector<std::string>{});
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Alma", "Bruno", "Cleo"})) << players[i].name;
        for (const Player& player : players) {
            EXPECT_EQ(summary["pets"].value(player.name, ""), player.pet) << players[i].name;
            EXPECT_EQ(summary["scores"].value(player.name, -1), 0) << players[i].name;
        }
    }
}

TEST(MultiplayerRoomRun, AnUnusableServerAddressIsABadArgument) {
    for (const char* address : {"nohost", "127.0.0.1:0", "127.0.0.1:70000", ":7777", "a b:1"}) {
        const ProgramRun run = ProgramRun::Of(
            "apps/draventa-sim/draventa-sim",
            std::string("--scene GameMultiplayer --server '") + address + "' 2>&1");
        EXPECT_EQ(run.status, 2) << address;
        EXPECT_NE(run.output.find("--server"), std::string::npos) << address << run.output;
    }
}

}  // namespace

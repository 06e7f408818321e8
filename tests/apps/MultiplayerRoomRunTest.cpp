// Several headless runners meet in one room of a real draventa-server process: each player's
// summary lists every player of the room with its score, and the room outlives its master.

#include "tests/apps/RoomServerProcess.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include "engine/settings/PreferenceStore.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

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

// The runner's options for one player in the multiplayer house.
std::string PlayerOptions(const TempDir& profile, std::uint16_t port, const std::string& seconds) {
    return "--scene GameMultiplayer --seconds " + seconds + " --server 127.0.0.1:" +
           std::to_string(port) + " --profile " + profile.Path().string();
}

// A runner in its own process in the background, its summary going to a file.
class BackgroundRun {
public:
    BackgroundRun(const std::string& arguments, std::filesystem::path summary)
        : summary_(std::move(summary)) {
        std::string command = "exec " + std::string(DRAVENTA_BINARY_DIR) +
                              "/apps/draventa-sim/draventa-sim " + arguments + " > " +
                              summary_.string() + " 2>/dev/null";
        std::string shell = "/bin/sh", flag = "-c";
        char* argv[] = {shell.data(), flag.data(), command.data(), nullptr};
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    }
    ~BackgroundRun() {
        if (pid_ > 0) Kill();
    }
    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;

    /// Ends the process at once, as a crash or a pulled plug would.
    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    /// Waits for the run to end and reads its summary (null when it failed).
    nlohmann::json Summary() {
        int status = -1;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return nullptr;
        return nlohmann::json::parse(std::ifstream(summary_), nullptr, false);
    }

private:
    std::filesystem::path summary_;
    pid_t pid_ = -1;
};

// The extra options of one player's run (a script, a content folder).
nlohmann::json RunPlayer(const TempDir& profile, std::uint16_t port, const std::string& seconds,
                         const std::string& extra) {
    const ProgramRun run = ProgramRun::Of("apps/draventa-sim/draventa-sim",
                                          PlayerOptions(profile, port, seconds) + extra +
                                              " 2>/dev/null");
    EXPECT_EQ(run.status, 0) << run.output;
    return nlohmann::json::parse(run.output, nullptr, false);
}

void SetComponentField(nlohmann::json& object, const char* type, const char* field, int value) {
    if (!object.contains("components")) return;
    for (nlohmann::json& component : object["components"])
        if (component["type"] == type) component[field] = value;
}

// The game's content with a short round: every entry is linked, the multiplayer house is
// rewritten with the given round length and a knocked object that stays knocked.
void WriteShortRoundContent(const std::filesystem::path& root, int secondsPerTurn) {
    namespace fs = std::filesystem;
    const fs::path content = DRAVENTA_CONTENT_DIR;
    fs::create_directories(root / "scenes");
    for (const fs::directory_entry& entry : fs::directory_iterator(content))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    for (const fs::directory_entry& entry : fs::directory_iterator(content / "scenes"))
        if (entry.path().filename() != "GameMultiplayer.json")
            fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(content / "scenes/GameMultiplayer.json"));
    for (nlohmann::json& object : scene["objects"]) {
        SetComponentField(object, "MultiplayerTimer", "SecondsPerTurn", secondsPerTurn);
        if (object.contains("children"))
            for (nlohmann::json& child : object["children"])
                SetComponentField(child, "NetworkItemCollission", "ResetTime", 600);
    }
    std::ofstream(root / "scenes/GameMultiplayer.json") << scene.dump(1);
}

// A member of a run's summary, or null when the run did not report it: reading a missing member
// of a const document would abort the whole test program and leave its server running.
nlohmann::json MemberOf(const nlohmann::json& summary, const char* key) {
    return summary.contains(key) ? summary[key] : nlohmann::json();
}

// A score table without the highlight of the reader's own row.
std::string PlainTable(const nlohmann::json& summary) {
    static const std::regex highlight("</?color[^>]*>");
    return std::regex_replace(summary.value("results", std::string()), highlight, "");
}

void WriteScript(const std::filesystem::path& file, const std::vector<std::string>& steps) {
    std::ofstream out(file);
    for (const std::string& step : steps) out << step << "\n";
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
                                  server.Port(), seconds, std::string()));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const nlohmann::json summary = runs[i].get();
        ASSERT_TRUE(summary.is_object()) << players[i].name;
        std::vector<std::string> names = summary.value("players", std::vector<std::string>{});
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Alma", "Bruno", "Cleo"})) << players[i].name;
        for (const Player& player : players) {
            EXPECT_EQ(MemberOf(summary, "pets").value(player.name, ""), player.pet)
                << players[i].name;
            EXPECT_EQ(MemberOf(summary, "scores").value(player.name, -1), 0) << players[i].name;
        }
    }
}

TEST(MultiplayerRoomRun, AKnockScoresOnceForItsPlayerAndTheRoundEndsAlikeEverywhere) {
    RoomServerProcess server;
    ASSERT_TRUE(server.Running());
    TempDir content;
    WriteShortRoundContent(content.Path(), 4);
    const std::vector<Player> players = {{"Alma", "Panda"}, {"Bruno", "Rex"}, {"Cleo", "Bunny"}};
    // Alma heads for the box, Bruno for the coin, Cleo only watches.
    const std::vector<std::vector<std::string>> scripts = {
        {R"({"wait": 1.5})", R"({"steer": "KnockBox", "reach": 0, "seconds": 6})"},
        {R"({"wait": 1.5})", R"({"steer": "Coin", "reach": 0, "seconds": 6})"},
        {R"({"wait": 1.5})"}};
    std::vector<TempDir> profiles(players.size());
    std::vector<std::future<nlohmann::json>> runs;
    for (std::size_t i = 0; i < players.size(); ++i) {
        WriteProfile(profiles[i], players[i]);
        const std::filesystem::path script = profiles[i].Path() / "script.jsonl";
        WriteScript(script, scripts[i]);
        const std::string extra = " --content " + content.Path().string() + " --seed " +
                                  std::to_string(i + 1) + " --script " + script.string();
        runs.push_back(std::async(std::launch::async, RunPlayer, std::cref(profiles[i]),
                                  server.Port(), "9", extra));
    }
    std::vector<nlohmann::json> summaries;
    for (auto& run : runs) summaries.push_back(run.get());
    // Pets spawn at random around the spawn points, so the one who reaches the box first may be
    // Bruno on his way to the coin: whoever knocked it, as that player's own client saw it, is
    // the one player who scores, in every client's table.
    std::vector<std::string> knockers;
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        ASSERT_TRUE(summaries[i].is_object()) << players[i].name;
        if (summaries[i]["knockedByThisPet"] == nlohmann::json::array({"KnockBox"}))
            knockers.push_back(players[i].name);
        else
            EXPECT_EQ(summaries[i]["knockedByThisPet"], nlohmann::json::array()) << players[i].name;
    }
    ASSERT_EQ(knockers.size(), 1u) << "the box is knocked once";
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        const nlohmann::json& summary = summaries[i];
        for (const Player& player : players)
            EXPECT_EQ(MemberOf(summary, "scores").value(player.name, -1),
                      player.name == knockers[0] ? 25 : 0)
                << players[i].name << " sees " << player.name << summary.dump();
        EXPECT_EQ(MemberOf(summary, "knocked"), nlohmann::json::array({"KnockBox"}))
            << players[i].name;
        EXPECT_GE(summary.value("roundsEnded", 0), 1) << players[i].name;
        EXPECT_EQ(PlainTable(summary), PlainTable(summaries[0])) << players[i].name;
    }
    // The coin pays the wallet of the one who took it first (mostly Bruno), nobody else's.
    int paid = 0;
    for (const nlohmann::json& summary : summaries) paid += summary.value("coins", 0) > 0 ? 1 : 0;
    EXPECT_EQ(paid, 1) << summaries[0].dump() << summaries[1].dump() << summaries[2].dump();
}

TEST(MultiplayerRoomRun, KillingTheMastersProcessHandsTheClockOnWithoutRestartingTheRound) {
    RoomServerProcess server;
    ASSERT_TRUE(server.Running());
    TempDir content;
    constexpr int kRoundSeconds = 6;
    WriteShortRoundContent(content.Path(), kRoundSeconds);
    const std::vector<Player> players = {{"Alma", "Panda"}, {"Bruno", "Rex"}, {"Cleo", "Bunny"}};
    std::vector<TempDir> profiles(players.size());
    std::vector<std::unique_ptr<BackgroundRun>> runs;
    for (std::size_t i = 0; i < players.size(); ++i) {
        WriteProfile(profiles[i], players[i]);
        const std::string options = PlayerOptions(profiles[i], server.Port(), i == 0 ? "60" : "10") +
                                    " --content " + content.Path().string() + " --seed " +
                                    std::to_string(i + 1);
        runs.push_back(std::make_unique<BackgroundRun>(options, profiles[i].Path() / "summary.json"));
        // Alma comes first and is the room's master; the round starts when Bruno joins.
        if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    runs[0]->Kill();

    const nlohmann::json bruno = runs[1]->Summary();
    const nlohmann::json cleo = runs[2]->Summary();
    for (const nlohmann::json* summary : {&bruno, &cleo}) {
        ASSERT_TRUE(summary->is_object());
        // The last one may follow when the other survivor's run ends first.
        const auto masters = summary->value("masters", std::vector<std::string>{});
        ASSERT_GE(masters.size(), 2u) << summary->dump();
        EXPECT_EQ(masters[0], "Alma");
        EXPECT_NE(masters[1], "Alma");
        const auto brunoMasters = bruno.value("masters", std::vector<std::string>{});
        ASSERT_GE(brunoMasters.size(), 2u) << bruno.dump();
        EXPECT_EQ(masters[1], brunoMasters[1]) << "both saw the same new master";
        const nlohmann::json silence =
            MemberOf(*summary, "silenceBeforeLeaving").value("Alma", nlohmann::json());
        ASSERT_TRUE(silence.is_object()) << summary->dump();
        EXPECT_LT(silence.value("seconds", 99.0), 2.0) << summary->dump();
        // The round that Alma's clock started ran to its end on that start time; a new one may
        // follow only after it.
        const auto starts = summary->value("roundStarts", std::vector<double>{});
        ASSERT_FALSE(starts.empty()) << summary->dump();
        EXPECT_LT(starts[0], silence.value("lastHeard", 0.0)) << "the round began before the kill";
        EXPECT_EQ(starts[0], bruno.value("roundStarts", std::vector<double>{0})[0]);
        if (starts.size() > 1) {
            EXPECT_GE(starts[1], starts[0] + kRoundSeconds);
        }
        EXPECT_GE(summary->value("roundsEnded", 0), 1) << summary->dump();
    }
    EXPECT_EQ(PlainTable(bruno), PlainTable(cleo));
    EXPECT_NE(PlainTable(bruno).find("Bruno"), std::string::npos) << PlainTable(bruno);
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

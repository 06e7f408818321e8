/*
 * Tests the headless runner from outside, as a command line program. Each test builds a command,
 * lets RunSim run it through the shell, and checks the exit status and the text that came back.
 * The statuses expected here are 0 for a full run, 2 for bad input and 3 for a script step that
 * fails during play. Scripts are written to a temporary directory or taken from the content
 * directory, and the summary is read as JSON.
 */
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs the headless runner with arguments, capturing standard output and, unless told where else
// it goes, standard error.
RunResult RunSim(const std::string& arguments, const std::string& errors = "2>&1") {
    // The shell splits this line, so a path with a space in it would arrive as two arguments.
    std::string command = std::string(DRAVENTA_BINARY_DIR) + "/apps/draventa-sim/draventa-sim " +
                          arguments + " " + errors;
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t n;
    // Reads until the program closes its output, so that pclose does not wait on a child blocked
    // by a full pipe.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    // Stays -1 when the program was ended by a signal, which no exit status can equal.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string WriteFile(const testing_support::TempDir& dir, const std::string& name,
                      const std::string& text) {
    std::string path = (dir.Path() / name).string();
    // The temporary stream is flushed and closed at the end of this statement, so the runner finds
    // the whole text. The directory part of the name must already exist.
    std::ofstream(path) << text;
    return path;
}

TEST(SimRunner, BadInputExitsWithStatusTwoAndSaysWhere) {
    testing_support::TempDir dir;
    std::string unknownStep = WriteFile(dir, "unknown.jsonl", "{\"wait\": 0.1}\n{\"jump\": 1}\n");
    std::string badJson = WriteFile(dir, "bad.jsonl", "{\"wait\": 0.1}\n\n{\"wait\": ,}\n");
    std::string badAxis = WriteFile(dir, "axis.jsonl", "{\"joystick\": [3, 0], \"seconds\": 1}\n");
    std::string hugeWait = WriteFile(dir, "huge.jsonl", "{\"wait\": 0.1}\n{\"wait\": 1e400}\n");
    std::string trailing = WriteFile(dir, "trail.jsonl", "{\"wait\": 0.1} {\"wait\": 1}\n");
    std::filesystem::create_directories(dir.Path() / "content" / "scenes");
    WriteFile(dir, "content/scenes/Huge.json",
              "{\"objects\": [\n  {\"name\": \"A\", \"scale\": [1, 1e400, 1]}]}\n");
    const std::string hugeScene =
        "--content " + (dir.Path() / "content").string() + " --scene Huge --profile " +
        (dir.Path() / "profile").string();
    const std::pair<std::string, std::string> cases[] = {
        {"--scene Nowhere", "scenes/Nowhere"},
        {"--scene ../secret", "not a scene name"},
        {"--seconds -3", "--seconds"},
        {"--script " + unknownStep, "unknown.jsonl:2: no known step"},
        {"--script " + badJson, "bad.jsonl:3:"},
        {"--script " + badAxis, "axis.jsonl:1: \"joystick\" needs"},
        {"--script " + hugeWait, "huge.jsonl:2:10: field 'wait': malformed JSON: number overflow"},
        {"--script " + trailing, "trail.jsonl:1:"},
        {hugeScene, "Huge.json:2:30: field 'scale': malformed JSON: number overflow"},
    };
    for (const auto& [arguments, expected] : cases) {
        RunResult result = RunSim(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_NE(result.output.find(expected), std::string::npos) << arguments << "\n"
                                                                   << result.output;
    }
}

TEST(SimRunner, PrintsASummaryOfTheRun) {
    testing_support::TempDir dir;
    // The two waits make 1 s, and the 50 frames expected below make that 0.02 s a frame. The 0.2 s
    // of --seconds would be only 10 frames at that rate.
    std::string script =
        WriteFile(dir, "run.jsonl", "{\"wait\": 0.5}\n{\"key\": \"space\"}\n{\"wait\": 0.5}\n");
    RunResult result = RunSim("--scene Sandbox --seconds 0.2 --seed 3 --script " + script +
                                  " --profile " + (dir.Path() / "profile").string(),
                              "2>/dev/null");
    // Stops here on failure, since parse throws on output that is not JSON. Standard error is
    // dropped above for the same reason: a log line would spoil the document.
    ASSERT_EQ(result.status, 0) << result.output;
    nlohmann::json summary = nlohmann::json::parse(result.output);
    EXPECT_EQ(summary["scene"], "Sandbox");
    EXPECT_EQ(summary["frames"], 50);
    EXPECT_EQ(summary["components"]["Rotator"], 2);
    EXPECT_TRUE(summary["errors"].empty());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "profile" / "settings.db"));
}

TEST(SimRunner, AStepThatFailsExitsWithStatusThreeAfterTheSummary) {
    testing_support::TempDir dir;
    std::string script = WriteFile(dir, "lost.jsonl", "{\"wait\": 0.1}\n{\"steer\": \"Piano\"}\n");
    RunResult result = RunSim("--scene Game --script " + script, "2>/dev/null");
    ASSERT_EQ(result.status, 3) << result.output;
    nlohmann::json summary = nlohmann::json::parse(result.output);
    EXPECT_EQ(summary["failedStep"],
              script + ":2: cannot steer the pet to 'Piano': the object is not in the scene");
    EXPECT_EQ(summary["scene"], "Game");
}

TEST(SimRunner, TheTourOfTheReadmePlaysToItsEnd) {
    RunResult result = RunSim(
        "--scene Game --script " DRAVENTA_CONTENT_DIR "/scripts/house-tour.jsonl", "2>/dev/null");
    ASSERT_EQ(result.status, 0) << result.output;
    nlohmann::json summary = nlohmann::json::parse(result.output);
    EXPECT_GT(summary["coins"].get<int>(), 0);
    EXPECT_EQ(summary["missions"], nlohmann::json::array({"achievementBreakTheTv"}));
    EXPECT_TRUE(summary["errors"].empty());
}

TEST(SimRunner, ListsEveryComponentTypeWithItsFields) {
    RunResult result = RunSim("--list-components", "2>/dev/null");
    ASSERT_EQ(result.status, 0);
    std::istringstream lines(result.output);
    std::string line;
    std::map<std::string, nlohmann::json> types;
    while (std::getline(lines, line)) {
        // Each line is a JSON document of its own, so the output cannot be parsed as a whole.
        nlohmann::json type = nlohmann::json::parse(line);
        types[type["type"].get<std::string>()] = type;
    }
    ASSERT_TRUE(types.contains("RigidbodyFPSController"));
    // This reference outlives the later lookup of Game, because std::map does not move its entries
    // when one is added.
    const nlohmann::json& fields = types["HandleObjectAction"]["fields"];
    auto lock = std::find_if(fields.begin(), fields.end(),
                             [](const nlohmann::json& f) { return f["name"] == "NumSecHit"; });
    ASSERT_NE(lock, fields.end());
    EXPECT_EQ((*lock)["type"], "float");
    EXPECT_EQ((*lock)["default"], 4.0);
    EXPECT_EQ(types["Game"]["fields"][0]["name"], "MinLevelUnlock");
}

}  // namespace

/*
 * Writes more events than one log file may hold and checks that the full file is moved aside, with
 * each remaining line still valid JSON.
 */
#include "platform/analytics/JsonLinesAnalytics.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// Parsing throws on a broken line, so reading alone proves the lines whole. A missing file gives
// an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(JsonLinesAnalyticsTest, AFullFileIsMovedAsideAndEveryLineIsKeptWhole) {
    testing_support::TempDir folder;
    // The limit of 300 bytes is small enough for ten events to overflow it.
    platform::JsonLinesAnalytics analytics(folder.Path(), 300);
    for (int i = 0; i < 10; ++i)
        analytics.RecordEvent("reward", {{"day", std::to_string(i)}, {"quote", "a \"b\"\n"}});
    // Waits for pending events to be written; reading earlier could miss some.
    analytics.Drain();
    std::vector<nlohmann::json> current = ReadLines(analytics.file());
    std::vector<nlohmann::json> rotated = ReadLines(folder.Path() / "analytics.1.jsonl");
    EXPECT_LE(std::filesystem::file_size(analytics.file()), 300u);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(rotated.empty());
    EXPECT_EQ(current.back()["data"]["day"], "9");
    // The value holds quotes and a newline, which must be escaped to stay on one line and come
    // back unchanged.
    EXPECT_EQ(current.back()["data"]["quote"], "a \"b\"\n");
}

}  // namespace

/*
 * Checks which source decides a boolean setting: the remote-settings.json in the profile folder,
 * the copy fetched from a server, or the default that the caller passes. The file cases run
 * without a web client, so only the local file can speak; the last test adds a server whose value
 * contradicts the local one.
 */
#include "platform/remote/FileRemoteSettings.h"
#include "platform/web/HttpWebClient.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

struct FileCase {
    const char* name;
    const char* text;
    bool expected;
};

class RemoteSettingsFileTest : public testing::TestWithParam<FileCase> {};

// The default asked with is true, so a false can only come from the file. In NotABoolean the
// number 0 is not converted to false.
TEST_P(RemoteSettingsFileTest, OnlyABooleanMemberOverridesTheDefault) {
    testing_support::TempDir profile;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // settings are constructed.
    std::ofstream(profile.Path() / "remote-settings.json") << GetParam().text;
    platform::FileRemoteSettings settings(profile.Path(), nullptr);
    EXPECT_EQ(settings.GetBool("show_multiplayer", true), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RemoteSettingsFileTest,
    testing::Values(FileCase{"Set", R"({"show_multiplayer": false})", false},
                    FileCase{"Absent", R"({"other": false})", true},
                    FileCase{"NotABoolean", R"({"show_multiplayer": 0})", true},
                    FileCase{"Malformed", R"({"show_multiplayer": fal)", true},
                    FileCase{"NotAnObject", R"([false])", true}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST(RemoteSettingsTest, TheServersFileReplacesTheLocalOneOnceItArrives) {
    testing_support::TempDir profile;
    std::ofstream(profile.Path() / "remote-settings.json") << R"({"show_multiplayer": true})";
    testing_support::LocalWebServer server;
    server.Serve("/remote-settings.json", {200, R"({"show_multiplayer": false})", 0});
    platform::HttpWebClient web(server.baseUrl());
    platform::FileRemoteSettings settings(profile.Path(), &web);
    bool value = true;
    // The answer may arrive after construction, so the value is polled up to 400 times, 5 ms apart
    // (about two seconds), stopping at the first false.
    for (int i = 0; i < 400 && value; ++i) {
        value = settings.GetBool("show_multiplayer", true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(value);
}

}  // namespace

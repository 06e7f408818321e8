/*
 * Defines the command line that the programs share and turns it into RunOptions. A program calls
 * AddRunOptions, then ParseCommandLine, then FinishRunOptions. The CLI11 options hold references
 * to the caller's variables, so those must stay alive and in place until parsing is over. Profile
 * and script pass through plain strings first, because the options keep them as optional paths.
 */
#include "RunOptions.h"

#include "engine/calendar/DateTimeFormat.h"
#include "game/multiplayer/ServerAddress.h"
#include "platform/web/HttpWebClient.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <iostream>

int RunOptions::MachineMemoryMb() {
    // sysconf returns -1 for a value it cannot give, which the test below turns into the 4096
    // fallback.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 4096;
    // Widened before multiplying, so the byte count fits even where long has 32 bits: 4194304
    // pages of 4096 bytes give 16384 megabytes.
    const long long megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    // The same limits as --memory-mb, so a measured value is never one the option would refuse,
    // and the cast to int cannot overflow.
    return static_cast<int>(std::clamp<long long>(megabytes, 64, 1048576));
}

void AddRunOptions(CLI::App& app, RunOptions& options, std::string& profile, std::string& script) {
    app.add_option("--content", options.content, "content folder")->check(CLI::ExistingDirectory);
    app.add_option("--profile", profile, "profile folder (settings file)");
    app.add_option("--memory-mb", options.memoryMb, "device memory in megabytes")
        ->check(CLI::Range(64, 1048576))
        ->capture_default_str();
    app.add_option("--quality", options.quality, "quality level, 0 (very low) to 5 (ultra)")
        ->check(CLI::Range(0, 5))
        ->capture_default_str();
    app.add_option("--script", script, "input script, one JSON step per line")
        ->check(CLI::ExistingFile);
    app.add_option(
           "--now",
           [&options](const CLI::results_t& texts) {
               // Returning false makes CLI11 report the text as a conversion error, so a malformed
               // time ends the parse instead of falling back to the real clock. front() has an
               // element because type_size(1) asks for one value.
               options.now = engine::DateTimeFormat::ParseRoundTrip(texts.front());
               return options.now.has_value();
           },
           "the device's date and time, ISO 8601 (2027-01-03T10:00:00Z)")
        ->type_name("TIME")
        ->type_size(1);
    app.add_option("--mode", options.mode, "game mode the scene plays in")
        ->check(CLI::IsMember({"single", "multiplayer", "survival"}))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "seed of the random source")->capture_default_str();
    app.add_flag(
        "--no-ads", [&options](std::int64_t) { options.adsAvailable = false; },
        "never show adverts");
    app.add_option("--web-base", options.webBase,
                   "the maker's web server, http://host[:port] (default: offline)")
        ->check(CLI::Validator(
            [](const std::string& url) {
                // A CLI11 validator returns an empty string to accept and a message to refuse. It
                // runs on given values only, so the empty default that means offline is not
                // checked.
                return platform::HttpWebClient::IsBaseAddress(url)
                           ? std::string()
                           : "expected http://host[:port], got '" + url + "'";
            },
            "URL", "web base address"));
    app.add_option("--server", options.server, "the room server of multiplayer scenes, HOST:PORT")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) {
                return game::ServerAddress::Parse(text)
                           ? std::string()
                           : "expected HOST:PORT with a port from 1 to 65535, got '" + text + "'";
            },
            "HOST:PORT", "room server address"));
}

void FinishRunOptions(RunOptions& options, const std::string& profile, const std::string& script) {
    // Empty text means the option was not given, so the optional keeps its earlier state.
    if (!profile.empty()) options.profile = profile;
    if (!script.empty()) options.script = script;
}

bool ParseCommandLine(CLI::App& app, int argc, char** argv, const char* program, int& exitStatus) {
    // CallForHelp derives from ParseError, so it must be caught first, or asking for help would
    // count as an error with status 2. On success exitStatus is left untouched.
    try {
        app.parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        exitStatus = 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << program << ": " << error.what() << "\n";
        exitStatus = 2;
    }
    return false;
}

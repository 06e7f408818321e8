// The room server: matches game clients of the same version into rooms of at most ten players
// and relays their calls, properties and view states over UDP.

#include "engine/core/Log.h"
#include "platform/net/EnetServerTransport.h"
#include "platform/net/NetLimits.h"
#include "platform/net/NetServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <map>
#include <string>

namespace {

// volatile sig_atomic_t is a type that a signal handler may write while the main loop reads it.
volatile std::sig_atomic_t stopRequested = 0;

// Only sets the flag, since very little else is allowed inside a signal handler. Logging and
// clean-up wait until the main loop has ended.
void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draventa room server"};
    std::string address = "0.0.0.0";
    int port = 7777;
    int maxRooms = 1000;
    int maxPlayers = platform::net::NetLimits::kMaxPlayersPerRoom;
    std::string logLevel = "info";
    platform::net::NetServerSettings settings;
    // Starts from the default in settings, so the help text shows the real figure. The parsed
    // value is copied back below and also goes into the transport's capacity.
    std::size_t perAddress = settings.maxConnectionsPerAddress;
    app.add_option("--address", address, "address to listen on")->capture_default_str();
    app.add_option("--port", port, "UDP port to listen on")
        ->check(CLI::Range(1, 65535))
        ->capture_default_str();
    app.add_option("--max-rooms", maxRooms, "most rooms open at once")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    app.add_option("--max-players", maxPlayers, "most players per room")
        ->check(CLI::Range(1, platform::net::NetLimits::kMaxPlayersPerRoom))
        ->capture_default_str();
    app.add_option("--max-connections-per-address", perAddress,
                   "most connections from one address (0: no limit)")
        ->capture_default_str();
    app.add_option("--max-rooms-per-address", settings.maxRoomsPerAddress,
                   "most rooms opened from one address at once (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--room-share-of-version", settings.maxRoomShareOfVersion,
                   "share of the rooms one game version may hold")
        ->check(CLI::Range(0.0, 1.0))
        ->capture_default_str();
    app.add_option("--master-property", settings.masterRoomProperties,
                   "room property only the master client may change once set (repeatable)")
        ->capture_default_str();
    app.add_option("--log-level", logLevel, "lowest level printed")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}))
        ->capture_default_str();
    // Help must be caught before ParseError, its base class. app.exit prints the text in both
    // cases.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // The code that app.exit returns is dropped, so every bad command line ends with status 2
        // and stays distinct from status 1, a failure to listen.
        app.exit(error);
        return 2;
    }

    // Has to name the same levels as the IsMember check on --log-level. That check is why at()
    // cannot throw here, and a level added to only one of the two would break this.
    const std::map<std::string, engine::LogLevel> levels = {{"debug", engine::LogLevel::Debug},
                                                            {"info", engine::LogLevel::Info},
                                                            {"warning", engine::LogLevel::Warning},
                                                            {"error", engine::LogLevel::Error}};
    engine::Log::SetConsoleLevel(levels.at(logLevel));

    settings.maxRooms = maxRooms;
    settings.maxPlayersPerRoom = maxPlayers;
    settings.maxConnectionsPerAddress = perAddress;
    // Room for every seat in every room plus 64 more connections: 1000 rooms of 10 players ask for
    // 10064. WithHeadroom then works out the transport's capacity from this and the limit per
    // address.
    const auto capacity = platform::net::EnetServerTransport::WithHeadroom(
        static_cast<std::size_t>(maxRooms) * static_cast<std::size_t>(maxPlayers) + 64, perAddress);
    // Taken from the computed capacity rather than the sum above, so the server and the transport
    // work from the same session count.
    settings.maxConnections = capacity.sessions;
    std::string error;
    // The range check on --port keeps the value within 1 to 65535, so the narrowing cast loses
    // nothing.
    auto transport = platform::net::EnetServerTransport::Listen(
        address, static_cast<std::uint16_t>(port), capacity, error);
    if (!transport) {
        engine::Log::Errorf("draventa-server: {}", error);
        return 1;
    }
    // Built on a reference to the transport and declared after it, so it is destroyed first, while
    // the transport still exists.
    platform::net::NetServer server(*transport, settings);
    // Installed only once the server is listening. Until then the default action applies and a
    // signal ends the process at once.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    engine::Log::Infof("draventa-server: listening on {}:{} (at most {} rooms of {} players)",
                       address, transport->Port(), maxRooms, maxPlayers);
    while (!stopRequested) server.Service(10);
    // The loop tests the flag between Service calls, so a stop request takes effect when the
    // current call returns.
    engine::Log::Info("draventa-server: stopped");
    return 0;
}

#pragma once

namespace bench::rooms {

class ServerReport;

/// The room server under test: the project's server on its UDP transport, with the limits per
/// address and per version lifted, since all the players share one loopback address.
[[noreturn]] void ServeRooms(ServerReport& report);

}  // namespace bench::rooms

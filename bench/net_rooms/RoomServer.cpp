#include "RoomServer.h"

#include "ServerProcess.h"

#include "engine/core/Log.h"
#include "platform/net/EnetServerTransport.h"
#include "platform/net/NetServer.h"

#include <string>

namespace bench::rooms {

using namespace platform::net;

void ServeRooms(ServerReport& report) {
    engine::Log::SetConsoleEnabled(false);
    std::string error;
    auto transport = EnetServerTransport::Listen("127.0.0.1", 0,
                                                 EnetServerTransport::WithHeadroom(2000, 0), error);
    report.Port(transport ? transport->Port() : 0);  // ends the process without a transport
    // A thousand players on one loopback address: no per-address or per-version limits here.
    NetServerSettings settings;
    settings.maxConnectionsPerAddress = 0;
    settings.maxRoomsPerAddress = 0;
    settings.maxRoomShareOfVersion = 1.0;
    NetServer server(*transport, settings);
    for (;;) {
        server.Service(5);
        const EnetServerTransport::Traffic counted = transport->Counted();
        report.Traffic(counted.datagramsSent, counted.datagramsReceived);
    }
}

}  // namespace bench::rooms

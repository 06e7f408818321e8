#include "platform/net/EnetClientTransport.h"
#include "platform/net/EnetServerTransport.h"
#include "platform/net/NetLimits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace platform::net {
namespace {

TEST(EnetPacketLimitTest, TheServerTakesNoClientPacketOverTheProtocolLimit) {
    std::string error;
    auto server =
        EnetServerTransport::Listen("127.0.0.1", 0, EnetServerTransport::WithHeadroom(4, 0), error);
    ASSERT_TRUE(server) << error;
    auto client = EnetClientTransport::Connect("127.0.0.1", server->Port(), error);
    ASSERT_TRUE(client) << error;
    std::vector<TransportEvent> atServer;
    std::vector<TransportEvent> atClient;
    const auto pumpUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            server->Poll(atServer, 0);
            server->Flush();
            client->Poll(atClient, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    };
    ASSERT_TRUE(pumpUntil([&] { return !atServer.empty() && !atClient.empty(); }));
    // A full room snapshot from the server gets through: its limit is the larger one.
    server->Send(atServer.front().connection, Channel::Reliable,
                 std::vector<std::uint8_t>(NetLimits::kMaxServerPacket / 2, 9));
    ASSERT_TRUE(pumpUntil([&] {
        for (const TransportEvent& event : atClient)
            if (event.data.size() == NetLimits::kMaxServerPacket / 2) return true;
        return false;
    }));
    atServer.clear();
    // Longer packets travel in fragments, which the server does not gather past its limit.
    // (Such a sender stalls its own ordered stream; an honest client never sends them.)
    for (const std::size_t size :
         {NetLimits::kMaxClientPacket, NetLimits::kMaxClientPacket + 1, std::size_t{100000}}) {
        client->Send(Channel::Reliable, std::vector<std::uint8_t>(size, 7));
        client->Send(Channel::Unreliable, std::vector<std::uint8_t>(size, 8));
    }
    ASSERT_TRUE(pumpUntil([&] { return atServer.size() >= 2; }));
    int rounds = 0;
    pumpUntil([&] { return ++rounds > 200; });
    ASSERT_EQ(atServer.size(), 2u);
    for (const TransportEvent& event : atServer)
        EXPECT_EQ(event.data.size(), NetLimits::kMaxClientPacket);
}

}  // namespace
}  // namespace platform::net

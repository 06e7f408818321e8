#include "platform/net/EnetClientTransport.h"
#include "platform/net/EnetServerTransport.h"
#include "platform/net/NetLimits.h"
#include "tests/platform/net/NetHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace platform::net {
namespace {

/// A server transport and one client on loopback, pumped in turns.
class EnetPacketLimitTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server = testing::ListenOnLoopback(error);
        ASSERT_TRUE(server) << error;
        client = EnetClientTransport::Connect("127.0.0.1", server->Port(), error);
        ASSERT_TRUE(client) << error;
    }

    /// Pumps both ends until done (at most 2000 rounds); afterPoll sees the server's events of
    /// each round, which otherwise gather in atServer.
    bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& afterPoll = {}) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            server->Poll(atServer, 0);
            if (afterPoll) afterPoll();
            server->Flush();
            client->Poll(atClient, 0);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    std::unique_ptr<EnetServerTransport> server;
    std::unique_ptr<EnetClientTransport> client;
    std::vector<TransportEvent> atServer;
    std::vector<TransportEvent> atClient;
};

TEST_F(EnetPacketLimitTest, TheServerTakesNoClientPacketOverTheProtocolLimit) {
    ASSERT_TRUE(PumpUntil([&] { return !atServer.empty() && !atClient.empty(); }));
    // A full room snapshot from the server gets through: its limit is the larger one.
    server->Send(atServer.front().connection, Channel::Reliable,
                 std::vector<std::uint8_t>(NetLimits::kMaxServerPacket / 2, 9));
    ASSERT_TRUE(PumpUntil([&] {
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
    ASSERT_TRUE(PumpUntil([&] { return atServer.size() >= 2; }));
    int rounds = 0;
    PumpUntil([&] { return ++rounds > 200; });
    ASSERT_EQ(atServer.size(), 2u);
    for (const TransportEvent& event : atServer)
        EXPECT_EQ(event.data.size(), NetLimits::kMaxClientPacket);
}

TEST_F(EnetPacketLimitTest, PacketsReceivedIntoRecycledBuffersKeepExactlyTheirOwnBytes) {
    std::vector<std::vector<std::uint8_t>> received;
    bool connected = false;
    const auto pumpUntil = [&](const std::function<bool()>& done) {
        return PumpUntil(done, [&] {
            for (const TransportEvent& event : atServer) {
                connected = connected || event.type == TransportEvent::Type::Connected;
                if (event.type == TransportEvent::Type::Received) received.push_back(event.data);
            }
            server->Recycle(atServer);
        });
    };
    ASSERT_TRUE(pumpUntil([&] { return connected; }));
    // Long, short, longer than the buffers kept, then short again: each arrives as it was sent,
    // one at a time so that every packet lands in a buffer a previous one left behind.
    const std::vector<std::vector<std::uint8_t>> sent = {
        std::vector<std::uint8_t>(300, 1), {2, 3, 4}, std::vector<std::uint8_t>(400, 5),
        std::vector<std::uint8_t>(900, 6), {7},       std::vector<std::uint8_t>(64, 8)};
    for (const auto& packet : sent) {
        client->Send(Channel::Reliable, packet);
        ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
        EXPECT_EQ(received.front(), packet);
        received.clear();
    }
}

}  // namespace
}  // namespace platform::net

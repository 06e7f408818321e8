#include "platform/net/EnetClientTransport.h"
#include "platform/net/EnetServerTransport.h"
#include "tests/platform/net/NetHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace platform::net {
namespace {

using Clock = std::chrono::steady_clock;

/// A server transport with two clients on loopback; while busy, the server sends each client and
/// each client that still answers sends the server one unreliable packet every 1/15 s, as view
/// states travel.
class EnetLivenessTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        std::string error;
        server = testing::ListenOnLoopback(error);
        ASSERT_TRUE(server) << error;
        staying = EnetClientTransport::Connect("127.0.0.1", server->Port(), error);
        vanishing = EnetClientTransport::Connect("127.0.0.1", server->Port(), error);
        ASSERT_TRUE(staying && vanishing) << error;
        ASSERT_TRUE(PumpFor(2.0, [&] { return connections.size() == 2; }));
    }

    /// Services the server (polling the clients that still answer) until done or seconds pass.
    bool PumpFor(double seconds, const std::function<bool()>& done) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && Clock::now() < until) {
            atServer.clear();
            server->Poll(atServer, 0);
            for (const TransportEvent& event : atServer) {
                if (event.type == TransportEvent::Type::Connected)
                    connections.push_back(event.connection);
                if (event.type == TransportEvent::Type::Disconnected) lost.push_back(event.connection);
            }
            if (GetParam() && Clock::now() >= nextSend) {
                nextSend = Clock::now() + std::chrono::milliseconds(66);
                ++sends;
                for (ConnectionId connection : connections)
                    server->Send(connection, Channel::Unreliable, std::vector<std::uint8_t>(40, 1));
                staying->Send(Channel::Unreliable, std::vector<std::uint8_t>(40, 2));
                if (!vanished)
                    vanishing->Send(Channel::Unreliable, std::vector<std::uint8_t>(40, 2));
            }
            server->Flush();
            atClient.clear();
            staying->Poll(atClient, 0);
            if (!vanished) vanishing->Poll(atClient, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::unique_ptr<EnetServerTransport> server;
    std::unique_ptr<EnetClientTransport> staying;
    std::unique_ptr<EnetClientTransport> vanishing;
    std::vector<TransportEvent> atServer;
    std::vector<TransportEvent> atClient;
    std::vector<ConnectionId> connections;
    std::vector<ConnectionId> lost;
    Clock::time_point nextSend = Clock::now();
    int sends = 0;
    bool vanished = false;
};

TEST_P(EnetLivenessTest, AClientThatStopsAnsweringIsGivenUpWithinTwoSeconds) {
    const bool busy = GetParam();
    if (busy) {
        // The server's probes travel with the packets it sends anyway, and packets from a client
        // prove it alive as well as answers to probes do: a client that keeps sending is not
        // probed at all, so nearly every datagram carries a packet. The few others finish the
        // handshake; probing such clients four times a second would add some sixteen answers.
        const auto before = server->Counted();
        sends = 0;
        PumpFor(2.0, [] { return false; });
        const auto sent = static_cast<int>(server->Counted().datagramsSent - before.datagramsSent);
        const auto received =
            static_cast<int>(server->Counted().datagramsReceived - before.datagramsReceived);
        EXPECT_LE(sent, 2 * sends + 12) << sends << " rounds of packets";
        EXPECT_LE(received, 2 * sends + 10) << sends << " rounds of packets";
    }
    vanished = true;
    const auto since = Clock::now();
    ASSERT_TRUE(PumpFor(4.0, [&] { return !lost.empty(); }));
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - since).count(), 2.0);
    EXPECT_EQ(lost.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Traffic, EnetLivenessTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Busy" : "Idle"; });

}  // namespace
}  // namespace platform::net

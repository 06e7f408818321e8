/*
 * Connects ten clients to one server and checks that each one's estimate of the server clock
 * settles close to the real value, over the simulated link and over real UDP. On the loopback the
 * two clocks start 5000 seconds apart, so a client that merely read its own clock would fail.
 */
#include "tests/platform/net/NetHarness.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace platform::net::testing {
namespace {

class ClockSyncTest : public ::testing::TestWithParam<NetHarness::Wire> {};

TEST_P(ClockSyncTest, EveryClientReadsTheServerClockWithinFiveMilliseconds) {
    engine::Log::SetConsoleEnabled(false);
    NetHarness net(GetParam());
    if (net.Network())
        net.Network()->conditions = LoopbackConditions{.delay = 0.02, .jitter = 0.004};
    for (int i = 0; i < 10; ++i) net.Connect("p" + std::to_string(i));
    // No step has run yet, so nothing has been exchanged and the estimate is still zero.
    EXPECT_EQ(net.Peers()[0]->client.ServerTime(), 0.0);
    ASSERT_TRUE(net.RunUntil([&] {
        for (auto& peer : net.Peers())
            if (!peer->client.ClockSynced()) return false;
        return true;
    }));
    // On the loopback 200 steps are one simulated second, time for the estimates to settle
    // further.
    net.Run(200);
    const double server = net.ServerClock();
    for (auto& peer : net.Peers())
        EXPECT_NEAR(peer->client.ServerTime(), server, 0.005)
            << "round trip " << peer->client.RoundTrip();
    engine::Log::SetConsoleEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Wires, ClockSyncTest,
                         ::testing::Values(NetHarness::Wire::Loopback, NetHarness::Wire::Udp),
                         [](const auto& info) {
                             return info.param == NetHarness::Wire::Loopback ? "Loopback" : "Udp";
                         });

}  // namespace
}  // namespace platform::net::testing

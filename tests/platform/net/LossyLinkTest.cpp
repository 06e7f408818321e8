/*
 * Runs clients over a simulated link that drops and delays packets, and checks what each kind of
 * traffic still promises: reliable calls arrive once and in one order for everybody, while view
 * states may go missing but do not repeat. The bad conditions are set after joining, so the setup
 * runs under the network's default ones.
 */
#include "tests/platform/net/NetHarness.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace platform::net::testing {
namespace {

TEST(LossyLinkTest, ReliableCallsArriveOnceAndInOrderDespiteLossAndReordering) {
    engine::Log::SetConsoleEnabled(false);
    NetHarness net(NetHarness::Wire::Loopback);
    for (int i = 0; i < 4; ++i) net.Join("p" + std::to_string(i), "farm");
    net.Network()->conditions =
        LoopbackConditions{.lossRate = 0.2, .delay = 0.01, .jitter = 0.03, .resendTimeout = 0.05};
    auto& peers = net.Peers();
    constexpr int kCalls = 200;
    for (int i = 0; i < kCalls; ++i) {
        // Peers 0 and 1 take turns, so peer 0 sends the even numbers and peer 1 the odd ones.
        peers[i % 2]->client.Rpc(5, "Step", RpcTarget::AllViaServer, {std::int32_t{i}});
        if (i % 10 == 9) net.Run(2);
    }
    ASSERT_TRUE(net.RunUntil(
        [&] {
            for (auto& peer : peers)
                if (peer->recorder.calls.size() < kCalls) return false;
            return true;
        },
        20000));
    // One more simulated second lets any late duplicate arrive before the counts are compared.
    net.Run(200);
    std::vector<std::int32_t> fromFirst;
    for (const RpcCall& call : peers[3]->recorder.calls)
        if (call.senderId == peers[0]->client.LocalPlayer()->id)
            fromFirst.push_back(std::get<std::int32_t>(call.args[0]));
    std::vector<std::int32_t> expected;
    for (int i = 0; i < kCalls; i += 2) expected.push_back(i);
    EXPECT_EQ(fromFirst, expected);
    for (auto& peer : peers) {
        EXPECT_EQ(peer->recorder.calls.size(), static_cast<std::size_t>(kCalls));
        // Equal lists mean that the calls of both senders were interleaved the same way for every
        // client, the senders included.
        EXPECT_EQ(peer->recorder.CallLines(), peers[0]->recorder.CallLines());
    }
    engine::Log::SetConsoleEnabled(true);
}

TEST(LossyLinkTest, UnreliableViewStatesMayBeLostButNeverDuplicated) {
    engine::Log::SetConsoleEnabled(false);
    NetHarness net(NetHarness::Wire::Loopback);
    auto& owner = net.Join("owner", "farm");
    auto& watcher = net.Join("watcher", "farm");
    const std::int32_t pet = owner.client.Instantiate("Pet", {}, {});
    net.Run(10);
    net.Network()->conditions = LoopbackConditions{.lossRate = 0.2, .delay = 0.01, .jitter = 0.03};
    std::uint8_t tick = 0;
    // Each state carries its own number; about 30 writes stay far below 256, so the byte cannot
    // wrap and fake a duplicate.
    owner.client.SetViewWriter(pet, [&](ByteWriter& out) { out(++tick); });
    net.Run(static_cast<int>(2.0 / NetHarness::kStep));
    std::set<std::uint8_t> seen;
    for (const auto& [view, state] : watcher.recorder.states) seen.insert(state.at(0));
    // The set drops repeats, so equal sizes mean that no state came twice.
    EXPECT_EQ(seen.size(), watcher.recorder.states.size());
    EXPECT_GE(tick, 29);
    EXPECT_LE(tick, 31);  // 15 a second
    EXPECT_LT(seen.size(), tick);
    EXPECT_GT(seen.size(), tick / 2u);
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace platform::net::testing

/*
 * Puts the server under load from clients that do not behave: damaged packets, a flood of calls,
 * and a connection that never speaks. Each test builds its own harness, because the limits differ,
 * and checks both that the server acts on the bad client and that the others are still served. The
 * damaged packets come from Seeds, which encodes valid messages, and Hostile, which spoils one of
 * them per call.
 */
#include "tests/platform/net/NetHarness.h"

#include "engine/core/Log.h"
#include "platform/net/MessageCodec.h"

#include <gtest/gtest.h>

#include <random>

namespace platform::net::testing {
namespace {

class ServerHardeningTest : public ::testing::Test {
protected:
    ServerHardeningTest() { engine::Log::SetConsoleEnabled(false); }
    ~ServerHardeningTest() override { engine::Log::SetConsoleEnabled(true); }
};

/// Packets built from valid messages: cut short, with flipped bytes, or plain noise.
std::vector<std::uint8_t> Hostile(std::mt19937& random,
                                  const std::vector<std::vector<std::uint8_t>>& valid) {
    // Works on a copy, so the seeds stay valid for later calls. Neither the list nor a seed may be
    // empty, because both sizes are used as divisors.
    std::vector<std::uint8_t> packet = valid[random() % valid.size()];
    switch (random() % 3) {
        case 0:
            // The remainder is below the old size, so the packet gets at least one byte shorter
            // and may end up empty.
            packet.resize(random() % packet.size());
            break;
        case 1:
            // Overwrites one to three bytes. A new byte can equal the old one, so now and then the
            // packet is still valid.
            for (int flips = 1 + random() % 3; flips > 0; --flips)
                packet[random() % packet.size()] = static_cast<std::uint8_t>(random());
            break;
        default:
            // Noise of 0 to 63 bytes, with no trace of the seed left.
            packet.resize(random() % 64);
            for (auto& byte : packet) byte = static_cast<std::uint8_t>(random());
    }
    return packet;
}

/// Valid messages about viewId that the hostile packets start from.
std::vector<std::vector<std::uint8_t>> Seeds(std::int32_t viewId) {
    return {
        MessageCodec::EncodeClient(
            RpcRequestMessage{viewId, "LoadPet", 3, true, {std::string("Sammy"), glm::vec3(1)}}),
        MessageCodec::EncodeClient(SetRoomPropertyMessage{"st", 12.5}),
        MessageCodec::EncodeClient(ViewStateRequestMessage{viewId, {1, 2, 3, 4}}),
        MessageCodec::EncodeClient(InstantiateRequestMessage{viewId + 1, "Pet", {}, {}}),
        MessageCodec::EncodeClient(JoinNamedMessage{"farm", 10, 0}),
        MessageCodec::EncodeClient(HelloMessage{1, "26.Farm", "x"}),
    };
}

TEST_F(ServerHardeningTest, SurvivesAHundredThousandHostilePacketsAndStaysResponsive) {
    NetServerSettings settings;
    // The rate limits are raised out of reach; otherwise the flood would be stopped by them and
    // few packets would get as far as the decoder.
    settings.messagesPerSecond = 1e9;
    settings.messageBurst = 1e9;
    NetHarness net(NetHarness::Wire::Loopback, settings);
    auto& honest = net.Join("honest", "farm");
    auto& watcher = net.Join("watcher", "farm");
    const std::int32_t pet = honest.client.Instantiate("Pet", {}, {});

    // One hostile connection inside the room, one that never said hello.
    std::vector<std::unique_ptr<ClientTransport>> hostile;
    hostile.push_back(net.Transport());
    hostile.push_back(net.Transport());
    hostile[0]->Send(Channel::Reliable,
                     MessageCodec::EncodeClient(HelloMessage{1, "26.FarmMultiplayer", "h"}));
    hostile[0]->Send(Channel::Reliable,
                     MessageCodec::EncodeClient(JoinNamedMessage{"farm", 10, 0}));
    net.Run(5);
    engine::LogCapture log;
    // The fixed seed repeats the same packets on each run, so a failure can be reproduced.
    std::mt19937 random(99);
    const auto seeds = Seeds(pet);
    std::vector<TransportEvent> ignored;
    for (int i = 0; i < 100000; ++i) {
        // The connections take turns, and every third packet is reliable. As 2 and 3 share no
        // factor, both connections use both channels: 0 is reliable on the first, 3 is reliable on
        // the second.
        hostile[i % 2]->Send(i % 3 ? Channel::Unreliable : Channel::Reliable,
                             Hostile(random, seeds));
        // One step per 500 packets makes 200 steps in all. Polling drains what the server sends
        // back, so it does not pile up.
        if (i % 500 == 0) {
            net.Step();
            for (auto& h : hostile) h->Poll(ignored, 0);
            ignored.clear();
        }
    }
    net.Run(20);
    // Every drop is noted, but the log is not flooded.
    EXPECT_GT(log.Count(engine::LogLevel::Warning), 10);
    EXPECT_LT(log.Count(engine::LogLevel::Warning), 1000);

    // An ordinary call must still get through after the flood.
    honest.client.Rpc(pet, "LoadPet", RpcTarget::AllViaServer, {std::string("Sammy")});
    ASSERT_TRUE(net.RunUntil([&] {
        for (const RpcCall& call : watcher.recorder.calls)
            if (call.method == "LoadPet" && call.senderId == honest.client.LocalPlayer()->id)
                return true;
        return false;
    }));
    auto& newcomer = net.Join("newcomer", "farm");
    EXPECT_TRUE(newcomer.client.InRoom());
    // Nothing the hostile connection sent in the honest player's name reached anyone.
    std::vector<std::string> fromHonest;
    // Filters by sender, since calls from the damaged packets may have arrived under the hostile
    // player's own id.
    for (const RpcCall& call : watcher.recorder.calls)
        if (call.senderId == honest.client.LocalPlayer()->id) fromHonest.push_back(call.method);
    EXPECT_EQ(fromHonest, (std::vector<std::string>{"instantiate Pet", "LoadPet"}));
    // The honest player sets no view writer, so any state seen here would have come from somebody
    // else.
    EXPECT_TRUE(watcher.recorder.states.empty());
}

TEST_F(ServerHardeningTest, AFloodingClientIsToldToSlowDownThenDisconnectedWithoutLosingACall) {
    NetServerSettings settings;
    settings.messagesPerSecond = 50;
    settings.messageBurst = 20;
    settings.reliableOverrun = 30;
    NetHarness net(NetHarness::Wire::Loopback, settings);
    auto& flooder = net.Join("flooder", "farm");
    auto& watcher = net.Join("watcher", "farm");
    // Lets the allowance used up by joining refill, so the flood starts with the full burst.
    net.Run(100);
    for (std::int32_t i = 0; i < 500; ++i) flooder.client.Rpc(1, "Spam", RpcTarget::Others, {i});
    net.Run(20);
    // Every reliable call the server took reached the room, in order and without a gap, until
    // the flooder was disconnected with the reason.
    const auto& calls = watcher.recorder.calls;
    // The burst of 20 and the overrun of 30 make 50 calls. The ten on top leave room for allowance
    // gained during the steps, at 50 messages a second.
    ASSERT_GE(calls.size(), 50u);
    EXPECT_LE(calls.size(), 60u);
    // Call i carries the number i, so one lost or reordered call would break the match.
    for (std::size_t i = 0; i < calls.size(); ++i)
        ASSERT_EQ(calls[i].args.front(), NetValue(static_cast<std::int32_t>(i)));
    EXPECT_TRUE(flooder.recorder.Refused(RefusalCode::SlowDown));
    EXPECT_EQ(flooder.recorder.disconnectReason, "sending too fast");
}

TEST_F(ServerHardeningTest, ASilentConnectionIsDroppedAfterTheHelloTimeout) {
    NetHarness net(NetHarness::Wire::Loopback);
    auto silent = net.Transport();
    // Long enough for the server to count the connection, which sends nothing at all.
    net.Run(10);
    EXPECT_EQ(net.Server().ConnectionCount(), 1u);
    // The hello timeout has to fall within these seven simulated seconds.
    net.Run(static_cast<int>(7.0 / NetHarness::kStep));
    EXPECT_EQ(net.Server().ConnectionCount(), 0u);
}

}  // namespace
}  // namespace platform::net::testing

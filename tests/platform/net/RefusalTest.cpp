/*
 * Checks how the server answers requests it turns down. Peers connect or join through the harness,
 * then send a packet either through their client or straight onto their wire, which gets past the
 * client library's own checks. The harness is stepped until the peer's recorder shows the expected
 * refusal code, join failure or disconnect reason. Several tests also check that the room and its
 * properties are unchanged afterwards.
 */
#include "tests/platform/net/NetHarness.h"

#include "engine/core/Log.h"
#include "platform/net/MessageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace platform::net::testing {
namespace {

using Packet = std::vector<std::uint8_t>;

// Console logging is off while a test runs and is switched on again in the destructor, so that
// later tests still print.
class RefusalTest : public ::testing::Test {
protected:
    RefusalTest() { engine::Log::SetConsoleEnabled(false); }
    ~RefusalTest() override { engine::Log::SetConsoleEnabled(true); }

    // Tests that need other server settings declare a local net, which hides this one.
    NetHarness net{NetHarness::Wire::Loopback};
};

template <class M>
Packet Encode(const M& message) {
    return MessageCodec::EncodeClient(message);
}

/// message encoded with the text placeholder (found by its bytes) replaced by raw bytes of the
/// same length; the encoder itself would refuse such a text.
template <class M>
Packet Forged(const M& message, const std::string& placeholder, const std::string& raw) {
    // The placeholder must occur in the packet, and its first occurrence must be the field meant,
    // so it must not also be part of an earlier text. Equal lengths keep the encoded length of the
    // text correct.
    Packet packet = Encode(message);
    const auto at =
        std::search(packet.begin(), packet.end(), placeholder.begin(), placeholder.end());
    std::copy(raw.begin(), raw.end(), at);
    return packet;
}

/// A room-property write whose text value is one byte over the limit.
Packet OverlongValue() {
    const std::string longest(NetLimits::kMaxText, 'x');
    Packet packet = Encode(SetRoomPropertyMessage{"note", longest});
    // The text ends the packet and its 16-bit length stands right before it, so stepping back over
    // the text and two bytes finds the length.
    const std::size_t lengthAt = packet.size() - longest.size() - 2;
    // The length and the bytes both grow by one, so the packet stays well formed and is refused
    // for its size, not as a truncated message.
    const auto length = static_cast<std::uint16_t>(longest.size() + 1);
    std::memcpy(&packet[lengthAt], &length, sizeof length);
    packet.push_back('x');
    return packet;
}

TEST_F(RefusalTest, EveryRefusedRequestIsAnsweredWithItsCode) {
    NetServerSettings settings;
    // With a cap of one, the first buffered call in the table's last but one case fits and the
    // second does not.
    settings.maxBufferedPerPlayer = 1;
    NetHarness net(NetHarness::Wire::Loopback, settings);
    auto& master = net.Join("master", "farm");
    auto& other = net.Join("other", "farm");
    // The clock has to exist before the cases run: any player may start it, so without this the
    // other player's write of 99 would be accepted.
    master.client.SetRoomProperty("st", 10.0);
    ASSERT_TRUE(net.RunUntil([&] { return other.client.RoomProperties().contains("st"); }));
    const std::int32_t masterId = master.client.LocalPlayer()->id;
    struct Case {
        const char* what;
        std::function<void()> act;
        RefusalCode code;
    };
    // The cases share one connection and run in order, so none of them may cost the player its
    // place in the room. Two of them expect MasterOnly, which is why the loop lets a second pass
    // between cases.
    const Case cases[] = {
        {"another player's property",
         [&] {
             other.wire->Send(Channel::Reliable,
                              Encode(SetPlayerPropertyMessage{masterId, "score", 5}));
         },
         RefusalCode::NotYours},
        {"the round clock from a non-master", [&] { other.client.SetRoomProperty("st", 99.0); },
         RefusalCode::MasterOnly},
        {"a scene view from a non-master",
         [&] {
             other.wire->Send(Channel::Unreliable, Encode(ViewStateRequestMessage{5, {1}}));
         },
         RefusalCode::MasterOnly},
        {"an unknown call target",
         [&] {
             other.wire->Send(Channel::Reliable, Encode(RpcRequestMessage{1, "Go", 9, false, {}}));
         },
         RefusalCode::UnknownTarget},
        {"a second hello",
         [&] {
             other.wire->Send(Channel::Reliable,
                              Encode(HelloMessage{1, "26.FarmMultiplayer", "again"}));
         },
         RefusalCode::SecondHello},
        {"joining twice",
         [&] {
             other.wire->Send(Channel::Reliable, Encode(JoinNamedMessage{"farm", 10, 0}));
         },
         RefusalCode::AlreadyInRoom},
        {"a name with a control character",
         [&] {
             // The literal is split because a hex escape takes in all the hex digits that follow:
             // "\x01c" would be one character. Split, it is three bytes, as long as "abc".
             other.wire->Send(Channel::Reliable, Forged(SetPlayerNameMessage{"abc"}, "abc",
                                                        "a\x01"
                                                        "c"));
         },
         RefusalCode::BadName},
        {"a room name that is not UTF-8",
         [&] {
             // The byte 0xff occurs nowhere in valid UTF-8.
             other.wire->Send(Channel::Reliable, Forged(JoinNamedMessage{"abc", 10, 0}, "abc",
                                                        "a\xff"
                                                        "c"));
         },
         RefusalCode::BadRoomName},
        {"a value over its limit", [&] { other.wire->Send(Channel::Reliable, OverlongValue()); },
         RefusalCode::ValueTooLong},
        {"a buffered call past the cap",
         [&] {
             other.client.Rpc(1, "A", RpcTarget::Others, {}, true);
             other.client.Rpc(1, "B", RpcTarget::Others, {}, true);
         },
         RefusalCode::BufferFull},
        {"noise",
         [&] {
             other.wire->Send(Channel::Reliable, Packet{0xee, 1, 2});
         },
         RefusalCode::Malformed},
    };
    for (const Case& c : cases) {
        // Answers of one code are at most one a second.
        net.Run(static_cast<int>(1.0 / NetHarness::kStep));
        // Cleared before acting, so that the count of one below covers this case alone.
        other.recorder.refusals.clear();
        c.act();
        EXPECT_TRUE(net.RunUntil([&] { return other.recorder.Refused(c.code); }, 50)) << c.what;
        EXPECT_EQ(other.recorder.refusals.size(), 1u) << c.what;
        if (!other.recorder.refusals.empty()) {
            EXPECT_FALSE(other.recorder.refusals.front().second.empty()) << c.what;
        }
    }
    // Eleven refusals later the player is still in the room, and the clock still reads the
    // master's 10, not 99.
    EXPECT_TRUE(other.client.InRoom());
    EXPECT_EQ(master.client.RoomProperties().at("st"), NetValue(10.0));
}

TEST_F(RefusalTest, RequestsOutsideARoomOrBeforeHelloAreAnswered) {
    auto& outside = net.Connect("outside");
    ASSERT_TRUE(net.RunUntil([&] { return outside.recorder.connected; }));
    outside.wire->Send(Channel::Reliable, Encode(LeaveRoomMessage{}));
    EXPECT_TRUE(net.RunUntil([&] { return outside.recorder.Refused(RefusalCode::NotInRoom); }, 50));

    // Unlike the first half, this does not wait for the connection to be made, so the join request
    // reaches the server ahead of the peer's hello.
    auto& early = net.Connect("early");
    early.wire->Send(Channel::Reliable, Encode(JoinRandomMessage{}));
    EXPECT_TRUE(net.RunUntil([&] { return early.recorder.Refused(RefusalCode::BeforeHello); }, 50));
}

TEST_F(RefusalTest, AFloodOfBadRequestsGetsOneAnswerPerCodeASecond) {
    auto& master = net.Join("master", "farm");
    auto& other = net.Join("other", "farm");
    const auto bad = Encode(SetPlayerPropertyMessage{master.client.LocalPlayer()->id, "score", 1});
    for (int i = 0; i < 100; ++i) other.wire->Send(Channel::Reliable, bad);
    // All hundred requests arrive within the first second, so only one is answered.
    net.Run(static_cast<int>(0.9 / NetHarness::kStep));
    EXPECT_EQ(other.recorder.refusals.size(), 1u);
    // This brings the time to about 1.1 seconds, past the one-second interval, so the next hundred
    // requests earn exactly one more answer.
    net.Run(static_cast<int>(0.2 / NetHarness::kStep));
    for (int i = 0; i < 100; ++i) other.wire->Send(Channel::Reliable, bad);
    net.Run(static_cast<int>(0.5 / NetHarness::kStep));
    EXPECT_EQ(other.recorder.refusals.size(), 2u);
}

TEST_F(RefusalTest, AHelloWithABadNameIsRefusedAtOnce) {
    auto transport = net.Transport();
    // The raw pointer is taken before the transport moves into the client, and can be used only as
    // long as the client keeps the transport.
    auto* wire = transport.get();
    // The peer is added to the harness's list by hand, because the test must put its own packet on
    // the wire before the client's hello.
    auto& peer = *net.Peers().emplace_back(std::make_unique<NetHarness::Peer>(
        std::function<double()>([this] { return net.ClientTime(); })));
    peer.client.SetListener(&peer.recorder);
    // The client gets a good name, since it would refuse to connect with a bad one.
    ASSERT_TRUE(peer.client.Connect(std::move(transport), "26.FarmMultiplayer", "fine"));
    // 0x7f is the DEL control character. The version text does not contain "abc", so the forging
    // hits the name.
    wire->Send(Channel::Reliable, Forged(HelloMessage{1, "26.FarmMultiplayer", "abc"}, "abc",
                                         "a\x7f"
                                         "c"));
    // A bad hello ends the connection, so the test waits for a disconnect reason rather than a
    // refusal code.
    ASSERT_TRUE(net.RunUntil([&] { return !peer.recorder.disconnectReason.empty(); }, 100));
    EXPECT_NE(peer.recorder.disconnectReason.find("bad hello"), std::string::npos)
        << peer.recorder.disconnectReason;
}

TEST_F(RefusalTest, TheClientLibraryWillNotSendANameThatIsNotPrintableUtf8) {
    // Among these are a control character, an overlong encoding of "/", an encoded surrogate
    // (U+D800), and U+0085, which is valid UTF-8 but a control character.
    for (const std::string name : {"a\x01", "\xc0\xaf", "\xed\xa0\x80", "\xc2\x85", ""}) {
        NetClient client;
        EXPECT_FALSE(client.Connect(net.Transport(), "26.FarmMultiplayer", name)) << name;
    }
    NetClient client;
    EXPECT_TRUE(client.Connect(net.Transport(), "26.FarmMultiplayer", "Zoë 猫"));
}

TEST_F(RefusalTest, AnyPlayerStartsTheRoundClockButOnlyTheMasterMovesIt) {
    auto& master = net.Join("master", "farm");
    auto& other = net.Join("other", "farm");
    other.client.SetRoomProperty("st", 1.0);
    ASSERT_TRUE(net.RunUntil([&] { return master.client.RoomProperties().contains("st"); }));
    // The clock now exists, so the same call that was accepted a moment ago is refused.
    other.client.SetRoomProperty("st", 2.0);
    ASSERT_TRUE(net.RunUntil([&] { return other.recorder.Refused(RefusalCode::MasterOnly); }));
    EXPECT_EQ(master.client.RoomProperties().at("st"), NetValue(1.0));
    master.client.SetRoomProperty("st", 3.0);
    EXPECT_TRUE(
        net.RunUntil([&] { return other.client.RoomProperties().at("st") == NetValue(3.0); }));
}

TEST_F(RefusalTest, AMadeUpVersionTakesNoMoreThanItsShareOfRooms) {
    NetServerSettings settings;
    settings.maxRooms = 10;
    NetHarness net(NetHarness::Wire::Loopback, settings);
    for (int i = 0; i < 10; ++i) {
        auto& peer = net.Connect("x" + std::to_string(i), "made-up");
        ASSERT_TRUE(net.RunUntil([&] { return peer.recorder.connected; }));
        // Each peer asks for a different room name, so each request needs a new room.
        peer.client.JoinOrCreateRoom("room-" + std::to_string(i));
        net.Run(5);
    }
    // One version gets half of maxRooms: 5 of 10. The later five peers are turned down, and the
    // last of them is checked for the reason.
    EXPECT_EQ(net.Server().RoomCount(), 5u);
    EXPECT_EQ(net.Peers().back()->recorder.joinFailure, "server is full for this game version");
    // A player from outside the made-up version can still open a room, since the other half was
    // kept free.
    auto& player = net.Join("player", "farm");
    EXPECT_TRUE(player.client.InRoom());
}

TEST_F(RefusalTest, AConnectionThatNeverJoinsIsDroppedAfterTheJoinDeadline) {
    auto& idle = net.Connect("idle");
    ASSERT_TRUE(net.RunUntil([&] { return idle.recorder.connected; }));
    // The connection has said hello, so it is the join deadline that ends it, and this must happen
    // within seven simulated seconds.
    ASSERT_TRUE(net.RunUntil([&] { return !idle.recorder.connected; },
                             static_cast<int>(7.0 / NetHarness::kStep)));
    EXPECT_EQ(idle.recorder.disconnectReason, "no room joined in time");
}

}  // namespace
}  // namespace platform::net::testing

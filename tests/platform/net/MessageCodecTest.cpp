/*
 * Sends messages through the codec and back, and checks that encoder and decoder both refuse bad
 * input and say why. A refused encoding shows as an empty packet. Several malformed cases patch
 * bytes of a valid packet, so their offsets depend on the wire layout: a kind byte, then the
 * fields in order, with two-byte lengths before names. A change to that layout must be followed
 * here.
 */
#include "platform/net/MessageCodec.h"
#include "platform/net/RpcTarget.h"
#include "platform/net/ViewStateBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace platform::net {
namespace {

TEST(MessageCodecTest, EveryKindOfFieldSurvivesTheRoundTrip) {
    // Carries one argument of each kind, so a value type that loses its tag or its bytes shows up
    // in the comparison of args.
    const RpcRequestMessage rpc{2001,
                                "LoadAccessories",
                                static_cast<std::uint8_t>(RpcTarget::AllViaServer),
                                true,
                                {std::int32_t{-7}, 1.5f, 2.25, std::string("Shadow"), true,
                                 glm::vec3(1, 2, 3), glm::quat(0.5f, 0.5f, 0.5f, 0.5f)}};
    std::string error;
    const auto decoded = MessageCodec::DecodeClient(MessageCodec::EncodeClient(rpc), error);
    ASSERT_TRUE(decoded) << error;
    const auto& back = std::get<RpcRequestMessage>(*decoded);
    EXPECT_EQ(back.viewId, 2001);
    EXPECT_EQ(back.method, "LoadAccessories");
    EXPECT_TRUE(back.buffered);
    EXPECT_EQ(back.args, rpc.args);

    JoinedRoomMessage joined;
    joined.room = "farm";
    joined.maxPlayers = 10;
    joined.localId = 3;
    joined.masterId = 1;
    joined.players = {PlayerInfo{1, "Ann", {{"score", std::int32_t{40}}}}, PlayerInfo{3, "Bo", {}}};
    joined.properties = {{"st", 1234.5}};
    const auto joinedBack = MessageCodec::DecodeServer(MessageCodec::EncodeServer(joined), error);
    ASSERT_TRUE(joinedBack) << error;
    const auto& room = std::get<JoinedRoomMessage>(*joinedBack);
    ASSERT_EQ(room.players.size(), 2u);
    // Comparing whole NetValues checks the type as well as the number: a 40 that came back as a
    // double would fail.
    EXPECT_EQ(room.players[0].properties.at("score"), NetValue(std::int32_t{40}));
    EXPECT_EQ(room.properties.at("st"), NetValue(1234.5));
}

TEST(MessageCodecTest, PackedViewStatesDecodeInOrderAndEachBatchFitsADatagram) {
    std::vector<ViewStateEventMessage> sent;
    for (int i = 0; i < 90; ++i) {
        // States 0, 30 and 60 have the largest size allowed; the others cycle through 0, 9 and so
        // on up to 54 bytes, so empty states are covered too.
        const std::size_t size = i % 30 == 0 ? NetLimits::kMaxViewState : (i % 7) * 9;
        sent.push_back(ViewStateEventMessage{1000 + i, i, 0.5 * i,
                                             std::vector<std::uint8_t>(size, std::uint8_t(i))});
    }
    ViewStateBatch batch;
    std::vector<std::vector<std::uint8_t>> packets;
    // Copies the sealed bytes into a packet of their own, because the same batch is filled again
    // afterwards.
    const auto seal = [&] {
        const auto sealed = batch.Seal();
        packets.emplace_back(sealed.begin(), sealed.end());
    };
    for (const ViewStateEventMessage& state : sent) {
        const auto event = MessageCodec::EncodeServer(state);
        // The check has to come before Append: an event that does not fit closes the current batch
        // and becomes the first of the next one.
        if (!batch.Fits(event)) seal();
        batch.Append(event);
    }
    // The loop seals only when an event does not fit, so the last batch is still open here.
    seal();
    EXPECT_TRUE(batch.Empty());
    EXPECT_GT(packets.size(), 3u);
    std::vector<ViewStateEventMessage> received;
    for (const auto& packet : packets) {
        EXPECT_LE(packet.size(), ViewStateBatch::kMaxBytes);
        std::string error;
        const auto decoded = MessageCodec::DecodeServer(packet, error);
        ASSERT_TRUE(decoded) << error;
        for (const auto& state : std::get<ViewStateBatchMessage>(*decoded).states)
            received.push_back(state);
    }
    // Comparing by index below is valid only if nothing was lost, and it proves the order across
    // packet borders as well as within a packet.
    ASSERT_EQ(received.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(received[i].viewId, sent[i].viewId);
        EXPECT_EQ(received[i].ownerId, sent[i].ownerId);
        EXPECT_EQ(received[i].serverTime, sent[i].serverTime);
        EXPECT_EQ(received[i].state, sent[i].state);
    }
}

TEST(MessageCodecTest, EncoderRefusesWhatTheDecoderWouldReject) {
    std::string error;
    // A method name of 65 characters is one over the limit of 64.
    EXPECT_TRUE(
        MessageCodec::EncodeClient(RpcRequestMessage{1, std::string(65, 'm'), 0, false, {}}, &error)
            .empty());
    EXPECT_NE(error.find("exceeds 64"), std::string::npos) << error;
    EXPECT_TRUE(MessageCodec::EncodeClient(
                    SetRoomPropertyMessage{"st", std::numeric_limits<double>::quiet_NaN()}, &error)
                    .empty());
    EXPECT_TRUE(MessageCodec::EncodeClient(HelloMessage{1, "26.Farm", ""}, &error).empty());
}

// A well-formed packet for the cases below to damage. It ends with the property value: a type tag
// of one byte, then the four bytes of the int32.
std::vector<std::uint8_t> Valid() {
    return MessageCodec::EncodeClient(SetPlayerPropertyMessage{2, "score", std::int32_t{5}});
}

// One row of the table: a label for failure output, a function that builds the packet, and a piece
// of text the decoder's error must contain.
struct MalformedCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> packet;
    const char* reason;
};

TEST(MessageCodecTest, MalformedPacketsAreRejectedWithAReason) {
    const std::vector<MalformedCase> cases = {
        {"empty", [] { return std::vector<std::uint8_t>{}; }, "empty packet"},
        {"unknown kind", [] { return std::vector<std::uint8_t>{200}; }, "unknown message kind 200"},
        {"truncated",
         [] {
             auto p = Valid();
             p.pop_back();
             return p;
         },
         "truncated"},
        {"trailing",
         [] {
             auto p = Valid();
             p.push_back(0);
             return p;
         },
         "trailing bytes"},
        {"bad value tag",
         [] {
             auto p = Valid();
             // Four bytes of int32 follow the tag, so the tag is the fifth byte from the end.
             p[p.size() - 5] = 99;
             return p;
         },
         "unknown value type 99"},
        {"oversized", [] { return std::vector<std::uint8_t>(4096, 0); }, "exceeds 2048"},
        {"bad flag",
         [] {
             auto p = MessageCodec::EncodeClient(RpcRequestMessage{1, "m", 0, false, {}});
             // Skips the kind (1), the view id (4), the name length (2), the name "m" (1) and the
             // target (1), which leaves index 9, the buffered flag. Only 0 and 1 are sensible
             // there.
             p[1 + 4 + 2 + 1 + 1] = 7;
             return p;
         },
         "flag byte 7"},
        {"non-finite float",
         [] {
             auto p = MessageCodec::EncodeClient(PingMessage{1.0});
             // Infinity stands for the non-finite values here; the encoder test above uses NaN. It
             // is written straight into the bytes after the kind.
             const double nan = std::numeric_limits<double>::infinity();
             std::memcpy(p.data() + 1, &nan, sizeof nan);
             return p;
         },
         "non-finite double"},
        {"control character in a name",
         [] {
             auto p = MessageCodec::EncodeClient(SetRoomPropertyMessage{"st", 1.0});
             // Index 3 is the first letter of "st", after the kind byte and the two-byte length.
             p[3] = '\n';
             return p;
         },
         "control character"},
        {"long list",
         [] {
             auto p = MessageCodec::EncodeClient(RpcRequestMessage{1, "m", 0, false, {}});
             // With no arguments the packet ends in their two-byte count, low byte first, so this
             // claims 17. No items follow, so the limit must be checked before any item is read,
             // or the error would differ.
             p[p.size() - 2] = 17;
             return p;
         },
         "17 items exceeds 16"},
    };
    for (const MalformedCase& c : cases) {
        std::string error;
        EXPECT_FALSE(MessageCodec::DecodeClient(c.packet(), error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
}  // namespace platform::net

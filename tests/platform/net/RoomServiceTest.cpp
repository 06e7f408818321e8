/*
 * Checks what players in a room see of each other: membership, properties, the master, remote
 * calls, instantiated objects and view states. Each test runs once over the loopback wire and once
 * over UDP. Clients act, the harness steps the server and the clients, and the recorders show what
 * arrived. Where a test needs behaviour the client library does not offer, it opens a bare
 * transport and must poll that itself inside the RunUntil condition.
 */
#include "tests/platform/net/NetHarness.h"

#include "engine/core/Log.h"
#include "platform/net/MessageCodec.h"

#include <gtest/gtest.h>

namespace platform::net::testing {
namespace {

using Wire = NetHarness::Wire;

// The parameter is the wire, so a test here must hold for both and should wait for a condition
// rather than count on immediate delivery.
class RoomServiceTest : public ::testing::TestWithParam<Wire> {
protected:
    RoomServiceTest() { engine::Log::SetConsoleEnabled(false); }
    ~RoomServiceTest() override { engine::Log::SetConsoleEnabled(true); }

    /// Joins count players into the room "farm".
    void Fill(int count) {
        // The joins happen one after the other, so net.Peers()[0] is the first player in the room
        // and therefore its master.
        for (int i = 0; i < count; ++i) net.Join("p" + std::to_string(i), "farm");
    }
    // Keeps the client's own order, so comparing two results also compares how the clients sort
    // their players.
    std::vector<std::int32_t> PlayerIds(const NetClient& client) {
        std::vector<std::int32_t> ids;
        for (const NetPlayer& p : client.Players()) ids.push_back(p.id);
        return ids;
    }

    NetHarness net{GetParam()};
};

TEST_P(RoomServiceTest, TenPlayersSeeTheSamePlayersPropertiesAndMaster) {
    Fill(10);
    auto& peers = net.Peers();
    peers[3]->client.SetRoomProperty("st", 1234.5);
    // Player i gets the score i * 10, for example 30 for peers[3]. The scores later prove that
    // position i in a client's player list is the i-th player to join.
    for (int i = 0; i < 10; ++i)
        peers[i]->client.SetLocalPlayerProperty("score", std::int32_t{i * 10});
    // Holds once each client lists ten players, the room property and a score for each player. The
    // checks below read with at(), which would throw on a missing entry.
    const auto settled = [&] {
        for (auto& peer : peers) {
            if (peer->client.Players().size() != 10 ||
                !peer->client.RoomProperties().contains("st"))
                return false;
            for (const NetPlayer& p : peer->client.Players())
                if (!p.properties.contains("score")) return false;
        }
        return true;
    };
    ASSERT_TRUE(net.RunUntil(settled));
    const auto expected = PlayerIds(peers[0]->client);
    for (auto& peer : peers) {
        EXPECT_EQ(PlayerIds(peer->client), expected);
        // The master is the player at the front of the list, the earliest to join.
        EXPECT_EQ(peer->client.MasterClientId(), expected.front());
        EXPECT_EQ(peer->client.RoomProperties().at("st"), NetValue(1234.5));
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(peer->client.Players()[i].properties.at("score"),
                      NetValue(static_cast<std::int32_t>(i * 10)));
        EXPECT_EQ(peer->client.RoomName(), "farm");
    }
    EXPECT_TRUE(peers[0]->client.IsMasterClient());
    EXPECT_FALSE(peers[1]->client.IsMasterClient());
    EXPECT_EQ(net.Server().RoomCount(), 1u);
}

TEST_P(RoomServiceTest, TheEleventhPlayerIsToldTheRoomIsFull) {
    Fill(10);
    auto& late = net.Connect("eleventh");
    ASSERT_TRUE(net.RunUntil([&] { return late.recorder.connected; }));
    late.client.JoinOrCreateRoom("farm");
    ASSERT_TRUE(net.RunUntil([&] { return !late.recorder.joinFailure.empty(); }));
    EXPECT_EQ(late.recorder.joinFailure, "room full");
    EXPECT_FALSE(late.client.InRoom());
    // The failed join leaves the connection usable. The only existing room is full, so a random
    // join has to end in a different one.
    late.client.JoinRandomRoom();
    ASSERT_TRUE(net.RunUntil([&] { return late.client.InRoom(); }));
    EXPECT_NE(late.client.RoomName(), "farm");
}

TEST_P(RoomServiceTest, ALateJoinerGetsBufferedCallsAndObjectsInSendingOrder) {
    Fill(2);
    auto& a = *net.Peers()[0];
    auto& b = *net.Peers()[1];
    const std::int32_t petA = a.client.Instantiate("Multiplayer_CharController", {1, 0, 2}, {});
    a.client.Rpc(petA, "LoadPet", RpcTarget::AllViaServer, {std::string("Sammy")}, true);
    a.client.Rpc(petA, "SetName", RpcTarget::Others, {std::string("Ann")}, true);
    // Not buffered, so the late joiner must not get this call.
    a.client.Rpc(petA, "PublishChangeEmoticon", RpcTarget::All, {std::string("wave")}, false);
    // Gives the server time to take A's calls before B sends its own; otherwise the order expected
    // below would not be certain.
    net.Run(20);
    const std::int32_t petB = b.client.Instantiate("Multiplayer_CharController", {}, {});
    b.client.Rpc(petB, "LoadPet", RpcTarget::AllViaServer, {std::string("Rex")}, true);
    net.Run(20);
    // No client here instantiates view 7, yet a buffered call on it is kept and replayed like the
    // others.
    a.client.Rpc(7, "SetPosRotNetwork", RpcTarget::AllViaServer, {}, true);
    const std::int32_t ball = a.client.Instantiate("Ball", {}, {});
    a.client.Rpc(ball, "Kick", RpcTarget::All, {std::int32_t{3}}, true);
    // Destroying the ball also removes its instantiation and its buffered "Kick" from what a late
    // joiner gets.
    a.client.Destroy(ball);
    net.Run(40);

    auto& late = net.Join("late", "farm");
    // Six entries are expected: two instantiations, which the recorder lists among the calls, and
    // four buffered calls.
    ASSERT_TRUE(net.RunUntil([&] { return late.recorder.calls.size() >= 6; }));
    // The extra steps give a surplus call, such as one for the ball, time to show up.
    net.Run(20);
    EXPECT_EQ(late.recorder.CallLines(),
              (std::vector<std::string>{"instantiate Multiplayer_CharController", "LoadPet Sammy",
                                        "SetName Ann", "instantiate Multiplayer_CharController",
                                        "LoadPet Rex", "SetPosRotNetwork"}));
    EXPECT_EQ(late.client.Objects().size(), 2u);
    EXPECT_TRUE(late.client.Objects().contains(petA));

    // "all" runs on the sender at once, "via server" when the server sends it back, "others"
    // never.
    EXPECT_EQ(a.recorder.CallLines(),
              (std::vector<std::string>{"instantiate Multiplayer_CharController",
                                        "PublishChangeEmoticon wave", "LoadPet Sammy",
                                        "instantiate Multiplayer_CharController", "LoadPet Rex",
                                        "instantiate Ball", "Kick 3", "SetPosRotNetwork"}));
    EXPECT_EQ(a.recorder.destroyed, std::vector<std::int32_t>{ball});

    // When A leaves, its objects go and its buffered calls are no longer replayed.
    net.Remove(a);
    // B and the late joiner are the two who remain.
    ASSERT_TRUE(net.RunUntil([&] { return late.client.Players().size() == 2; }));
    EXPECT_EQ(late.recorder.destroyed, std::vector<std::int32_t>{petA});
    auto& later = net.Join("later", "farm");
    net.Run(40);
    // Buffered calls go with their sender, not with their view: the call on view 7 is gone too,
    // because A had sent it.
    EXPECT_EQ(later.recorder.CallLines(),
              (std::vector<std::string>{"instantiate Multiplayer_CharController", "LoadPet Rex"}));
}

TEST_P(RoomServiceTest, TheNextEarliestPlayerTakesOverWhenTheMasterLeaves) {
    Fill(4);
    auto& peers = net.Peers();
    const std::int32_t second = peers[1]->client.LocalPlayer()->id;
    // The peer leaves the room but stays in the harness's list, so the loops below start at 1.
    peers[0]->client.LeaveRoom();
    ASSERT_TRUE(net.RunUntil([&] { return !peers[0]->recorder.joined; }));
    ASSERT_TRUE(net.RunUntil([&] {
        for (std::size_t i = 1; i < peers.size(); ++i)
            if (peers[i]->client.MasterClientId() != second) return false;
        return true;
    }));
    EXPECT_TRUE(peers[1]->client.IsMasterClient());
    for (std::size_t i = 1; i < peers.size(); ++i) {
        EXPECT_EQ(peers[i]->client.Players().size(), 3u);
        // The recorder must also have logged the change, which shows that the listener was told
        // and not just that the client's state is new.
        EXPECT_NE(std::find(peers[i]->recorder.lines.begin(), peers[i]->recorder.lines.end(),
                            "master " + std::to_string(second)),
                  peers[i]->recorder.lines.end());
    }
    // A room ends with its last player, so the server's count drops to zero.
    for (std::size_t i = 1; i < peers.size(); ++i) peers[i]->client.LeaveRoom();
    ASSERT_TRUE(net.RunUntil([&] { return net.Server().RoomCount() == 0; }));
}

TEST_P(RoomServiceTest, PlayersOfOtherVersionsNeverShareARoom) {
    auto& farm = net.Join("a", "fun", "26.FarmMultiplayer");
    auto& beach = net.Join("b", "fun", "26.BeachMultiplayer");
    auto& farm2 = net.Join("c", "", "26.FarmMultiplayer");
    net.Run(10);
    EXPECT_EQ(farm.client.Players().size(), 2u);
    EXPECT_EQ(beach.client.Players().size(), 1u);
    // The third player has the first one's version and lands in that player's room. The second
    // player's room has the same name but is a separate one, which makes two rooms called "fun".
    EXPECT_EQ(farm2.client.RoomName(), "fun");
    EXPECT_EQ(net.Server().RoomCount(), 2u);
}

TEST_P(RoomServiceTest, AWrongProtocolVersionIsRefusedClearly) {
    auto raw = net.Transport();
    std::vector<TransportEvent> events;
    bool refused = false;
    const auto hello = MessageCodec::EncodeClient(HelloMessage{99, "26.Farm", "old"});
    // The result can be ignored because the refused flag is checked afterwards.
    net.RunUntil([&] {
        raw->Poll(events, 0);
        for (const TransportEvent& event : events) {
            // The hello waits for the Connected event, and its protocol version, 99, is the only
            // thing meant to be wrong with it.
            if (event.type == TransportEvent::Type::Connected) raw->Send(Channel::Reliable, hello);
            std::string error;
            if (event.type != TransportEvent::Type::Received) continue;
            const auto message = MessageCodec::DecodeServer(event.data, error);
            if (const auto* no = message ? std::get_if<RefusedMessage>(&*message) : nullptr) {
                EXPECT_EQ(no->reason, "wrong protocol version 99: this server speaks 1");
                refused = true;
            }
        }
        // The same vector is passed to Poll on each step, so it is emptied to keep an event from
        // being handled twice.
        events.clear();
        return refused;
    });
    EXPECT_TRUE(refused);
    // The server closes the connection after giving the reason.
    EXPECT_EQ(net.Server().ConnectionCount(), 0u);
}

TEST_P(RoomServiceTest, APlayerMayWriteOnlyItsOwnPropertiesAndViews) {
    Fill(2);
    auto& victim = *net.Peers()[0];
    const std::int32_t victimId = victim.client.LocalPlayer()->id;
    const std::int32_t pet = victim.client.Instantiate("Pet", {}, {});
    net.Run(20);

    // The attacker speaks the protocol directly, the way a modified client would.
    auto attacker = net.Transport();
    std::vector<TransportEvent> events;
    std::int32_t attackerId = 0;
    // Encodes and sends directly, so none of the client library's own checks apply and the server
    // alone has to decide.
    const auto send = [&](const auto& message) {
        attacker->Send(Channel::Reliable, MessageCodec::EncodeClient(message));
    };
    // Must exist before the refused messages are sent, because the log lines checked at the end
    // are written while the server handles them.
    engine::LogCapture log;
    // Says hello and joins as soon as the transport connects, then learns its own player id from
    // the server's reply. It has to be called on each step, since this transport is polled by
    // hand.
    const auto pollAttacker = [&] {
        attacker->Poll(events, 0);
        for (const TransportEvent& event : events) {
            if (event.type == TransportEvent::Type::Connected) {
                send(HelloMessage{NetLimits::kProtocolVersion, "26.FarmMultiplayer", "mallory"});
                send(JoinNamedMessage{"farm", 10, 0});
            }
            std::string error;
            const auto message = event.type == TransportEvent::Type::Received
                                     ? MessageCodec::DecodeServer(event.data, error)
                                     : std::nullopt;
            if (const auto* in = message ? std::get_if<JoinedRoomMessage>(&*message) : nullptr)
                attackerId = in->localId;
        }
        events.clear();
    };
    net.RunUntil([&] {
        pollAttacker();
        return attackerId != 0;
    });
    ASSERT_NE(attackerId, 0);
    send(SetPlayerPropertyMessage{victimId, "score", std::int32_t{9999}});
    send(ViewStateRequestMessage{pet, {1, 2, 3}});
    send(ViewStateRequestMessage{3, {4}});  // a scene view: the master's to write
    send(DestroyRequestMessage{pet});
    // View ids come in blocks of kViewIdBlock per player. This one is the fifth in the victim's
    // block, so the sender may not create it.
    send(InstantiateRequestMessage{victimId * NetLimits::kViewIdBlock + 5, "Fake", {}, {}});
    // The one permitted write goes last on the reliable channel. Once the victim sees it, the
    // server has already dealt with the five messages before it, so the checks below do not run
    // too early.
    send(SetPlayerPropertyMessage{attackerId, "score", std::int32_t{1}});
    ASSERT_TRUE(net.RunUntil([&] {
        pollAttacker();
        const NetPlayer* a = victim.client.FindPlayer(attackerId);
        return a && a->properties.contains("score");
    }));
    net.Run(10);
    EXPECT_FALSE(victim.client.LocalPlayer()->properties.contains("score"));
    EXPECT_TRUE(victim.recorder.states.empty());
    EXPECT_TRUE(victim.recorder.destroyed.empty());
    // Only the victim's own pet is left: it was not destroyed, and no "Fake" was added.
    EXPECT_EQ(victim.client.Objects().size(), 1u);
    EXPECT_TRUE(log.Contains(
        fmt::format("player {} may not set properties of player {}", attackerId, victimId)));
    EXPECT_TRUE(log.Contains(
        fmt::format("player {} may not write view {} of player {}", attackerId, pet, victimId)));
    EXPECT_TRUE(log.Contains(fmt::format("player {} may not write scene view 3", attackerId)));
    EXPECT_TRUE(log.Contains(fmt::format("player {} may not destroy view", attackerId)));
    EXPECT_TRUE(log.Contains("outside player"));
}

TEST_P(RoomServiceTest, OwnedViewsReachTheOthersAtTheSendRate) {
    Fill(3);
    auto& owner = *net.Peers()[0];
    const std::int32_t pet = owner.client.Instantiate("Pet", {}, {});
    int tick = 0;
    // The writer counts its own runs, so x tells which write a state came from: 1 for the first, 2
    // for the second. The counter is captured by reference and must outlive the writer's use.
    owner.client.SetViewWriter(
        pet, [&](ByteWriter& out) { out(glm::vec3(static_cast<float>(++tick), 0.0f, 0.0f)); });
    auto& watcher = *net.Peers()[1];
    ASSERT_TRUE(net.RunUntil([&] { return watcher.recorder.states.size() >= 5; }));
    const auto& [viewId, state] = watcher.recorder.states.back();
    EXPECT_EQ(viewId, pet);
    ByteReader reader(state);
    glm::vec3 position{0.0f};
    reader(position);
    // The state must hold exactly one vector, with nothing missing and nothing left over.
    EXPECT_TRUE(reader.Ok() && reader.AtEnd());
    // An x above 1 shows that the writer ran again for later sends instead of the first state
    // being repeated.
    EXPECT_GT(position.x, 1.0f);
    // The owner does not get its own states back.
    EXPECT_TRUE(owner.recorder.states.empty());
}

TEST_P(RoomServiceTest, ViewStatesComeInBatchesOnlyToClientsThatAcceptThem) {
    Fill(2);
    auto& owner = *net.Peers()[0];
    const std::int32_t pet = owner.client.Instantiate("Pet", {}, {});
    owner.client.SetViewWriter(pet, [](ByteWriter& out) { out(glm::vec3(1.0f, 2.0f, 3.0f)); });
    auto& watcher = *net.Peers()[1];
    // A raw client stands for a build from before batches (it ignores the offer) or, accepting
    // the offer, for the current client library.
    for (const bool accepts : {false, true}) {
        SCOPED_TRACE(accepts ? "accepts batches" : "ignores the offer");
        auto raw = net.Transport();
        std::vector<TransportEvent> events;
        int single = 0;
        int batched = 0;
        net.RunUntil([&] {
            raw->Poll(events, 0);
            for (const TransportEvent& event : events) {
                if (event.type == TransportEvent::Type::Connected) {
                    raw->Send(Channel::Reliable, MessageCodec::EncodeClient(HelloMessage{
                                                     NetLimits::kProtocolVersion,
                                                     "26.FarmMultiplayer", "raw"}));
                    raw->Send(Channel::Reliable,
                              MessageCodec::EncodeClient(JoinNamedMessage{"farm", 10, 0}));
                }
                std::string error;
                const auto message = event.type == TransportEvent::Type::Received
                                         ? MessageCodec::DecodeServer(event.data, error)
                                         : std::nullopt;
                if (!message) continue;
                // Saying nothing counts as declining, so the first pass simply leaves the offer
                // unanswered.
                if (std::holds_alternative<BatchesOfferedMessage>(*message) && accepts)
                    raw->Send(Channel::Reliable, MessageCodec::EncodeClient(AcceptBatchesMessage{}));
                if (const auto* one = std::get_if<ViewStateEventMessage>(&*message))
                    single += one->viewId == pet ? 1 : 0;
                // A batch can hold states of several views, so only those of the pet are counted.
                if (const auto* batch = std::get_if<ViewStateBatchMessage>(&*message))
                    for (const ViewStateEventMessage& state : batch->states)
                        batched += state.viewId == pet ? 1 : 0;
            }
            events.clear();
            return single + batched >= 5;
        });
        EXPECT_GE(accepts ? batched : single, 5);
        // The other form must not occur even once. For the accepting client this also means that
        // no single state may arrive before its acceptance takes effect.
        EXPECT_EQ(accepts ? single : batched, 0);
    }
    // The watcher, an ordinary client, got at least ten states over the two passes, whichever form
    // the raw client had chosen.
    EXPECT_GE(watcher.recorder.states.size(), 10u);
}

// The name function makes test names end in Loopback or Udp instead of an index, so a failure
// shows its wire.
INSTANTIATE_TEST_SUITE_P(Wires, RoomServiceTest, ::testing::Values(Wire::Loopback, Wire::Udp),
                         [](const auto& info) {
                             return info.param == Wire::Loopback ? "Loopback" : "Udp";
                         });

}  // namespace
}  // namespace platform::net::testing

// Two game clients meet in a room over the in-process loopback wire, which loses and reorders
// packets: every copy of a pet still shows its owner's model, name and pose, and a late joiner sees
// the last emoticon its owner sent before.

#include "tests/game/multiplayer/LoopbackRoom.h"

#include "engine/ui/Text.h"
#include "game/multiplayer/NetworkJoystick.h"
#include "game/pet/RigidbodyFPSController.h"

#include <gtest/gtest.h>

namespace {

using multiplayer_testing::Client;
using multiplayer_testing::LoopbackRoom;

class NetworkedPets : public ::testing::TestWithParam<platform::net::LoopbackConditions> {
protected:
    LoopbackRoom room{GetParam()};
};

TEST_P(NetworkedPets, EveryCopyFollowsItsOwnersChoicesJumpsAndPose) {
    Client alma(room.network, "Alma", "Panda");
    ASSERT_TRUE(room.RunUntil({&alma}, [&] { return alma.Local() && alma.Local()->petName() == "Panda"; }));
    game::MultiplayerGame& almaPet = *alma.Local();
    for (const char* emoticon : {"happy", "sad", "angry"}) almaPet.ChangeEmoticon(emoticon);

    Client bruno(room.network, "Bruno", "Rex");
    ASSERT_TRUE(room.RunUntil({&alma, &bruno}, [&] {
        auto* almaOnBruno = bruno.PetShowing("Panda");
        auto* brunoOnAlma = alma.PetShowing("Rex");
        return almaOnBruno && brunoOnAlma && almaOnBruno->nameTag() == "Alma" &&
               almaOnBruno->emoticon() == "angry" && brunoOnAlma->nameTag() == "Bruno";
    })) << "Bruno sees " << bruno.Pets().size() << " pets, Alma " << alma.Pets().size();
    EXPECT_EQ(alma.Pets().size(), 2u);
    EXPECT_EQ(bruno.Pets().size(), 2u);
    // The owner's own name tag is never written.
    EXPECT_EQ(alma.PetShowing("Panda")->nameTag(), "");
    EXPECT_FALSE(bruno.PetShowing("Panda")->IsLocal());

    // Jumps show only on the owner's copy, for their own 0.75 seconds.
    auto& almaInput = *alma.Local()->gameObject().GetComponent<game::NetworkJoystick>();
    auto& remoteInput = *bruno.PetShowing("Panda")->gameObject().GetComponent<game::NetworkJoystick>();
    almaInput.NetworkJump();
    remoteInput.NetworkJump();
    EXPECT_TRUE(almaInput.isJumping);
    EXPECT_FALSE(remoteInput.isJumping);
    alma.harness->RunSeconds(0.8f);
    EXPECT_FALSE(almaInput.isJumping);

    // The remote copy follows its owner's pose and moving parameter.
    engine::GameObject& almaOwn = alma.Local()->gameObject();
    almaOwn.GetComponent<game::RigidbodyFPSController>()->SetEnabled(false);
    const glm::vec3 goal = almaOwn.transform().position() + glm::vec3(1.5f, 0, 0);
    almaOwn.transform().SetPosition(goal);
    ASSERT_TRUE(room.RunUntil({&alma, &bruno}, [&] {
        almaOwn.transform().SetPosition(goal);
        return glm::distance(bruno.PetShowing("Panda")->transform().position(), goal) < 0.05f;
    }));
}

platform::net::LoopbackConditions Lossy() {
    platform::net::LoopbackConditions conditions;
    conditions.lossRate = 0.2;
    return conditions;
}

platform::net::LoopbackConditions Reordering() {
    platform::net::LoopbackConditions conditions;
    conditions.delay = 0.005;
    conditions.jitter = 0.03;
    return conditions;
}

INSTANTIATE_TEST_SUITE_P(Wire, NetworkedPets, ::testing::Values(Lossy(), Reordering()));

}  // namespace

namespace {

TEST(NetworkSession, ALostConnectionReturnsToTheMenuWithAMessage) {
    LoopbackRoom room;
    Client alma(room.network, "Alma", "Panda");
    ASSERT_TRUE(room.RunUntil({&alma}, [&] { return alma.Local() != nullptr; }));
    room.server.reset();
    room.listening.reset();
    ASSERT_TRUE(room.RunUntil({}, [&] {
        alma.harness->Step();
        return alma.harness->runtime().scenes().activeSceneName() == game::NetSession::MenuScene;
    }));
    alma.harness->Step(2);
    const auto& notice = alma.harness->Get<engine::Text>("Canvas/LostConnectionNotice");
    EXPECT_NE(notice.text.find("lost"), std::string::npos) << notice.text;
}

}  // namespace

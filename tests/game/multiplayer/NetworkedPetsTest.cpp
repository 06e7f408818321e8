// Two game clients meet in a room over the in-process loopback wire, which loses and reorders
// packets: every copy of a pet still shows its owner's model, accessory, name, pose and animation,
// and a late joiner sees the last emoticon its owner sent before.

#include "tests/game/multiplayer/LoopbackRoom.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameExtensions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/NetworkJoystick.h"
#include "game/people/Emoticon.h"
#include "game/pet/RigidbodyFPSController.h"

#include <gtest/gtest.h>

namespace {

using multiplayer_testing::Client;
using multiplayer_testing::LoopbackRoom;

class NetworkedPets : public ::testing::TestWithParam<platform::net::LoopbackConditions> {
protected:
    LoopbackRoom room{GetParam()};
};

// What a remote copy of a pet shows: its name tag, emoticon picture and talk bubble.
struct CopyLook {
    std::string tag;
    std::string picture;
    std::string talk;
};

CopyLook LookOf(game::MultiplayerGame& pet) {
    CopyLook look;
    if (engine::Text* tag = pet.NameTag.Get(); tag && tag->isActiveAndEnabled()) look.tag = tag->text;
    auto* board = pet.gameObject().GetComponentInChildren<game::Emoticon>(true);
    auto* picture = board ? board->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (picture && picture->isActiveAndEnabled() && !picture->materials.empty())
        look.picture = picture->materials.front().name;
    for (const auto& text : board ? board->TalkTexts : decltype(board->TalkTexts){})
        if (text && text->isActiveAndEnabled()) look.talk = text->text;
    return look;
}

engine::Animator& AnimatorOf(game::MultiplayerGame& pet) {
    return *pet.gameObject().GetComponentInChildren<engine::Animator>();
}

TEST_P(NetworkedPets, EveryCopyFollowsItsOwnersChoicesJumpsAndPose) {
    Client alma(room.network, "Alma", "Panda", multiplayer_testing::kSetupOnly, "TopHat");
    ASSERT_TRUE(room.RunUntil({&alma}, [&] { return alma.Local() && alma.Local()->petName() == "Panda"; }));
    game::MultiplayerGame& almaPet = *alma.Local();
    for (const char* emoticon : {"happy", "sad", "angry"}) almaPet.ChangeEmoticon(emoticon);
    almaPet.ChangeTalkText("Hi there!");

    Client bruno(room.network, "Bruno", "Rex");
    ASSERT_TRUE(room.RunUntil({&alma, &bruno}, [&] {
        auto* almaOnBruno = bruno.PetShowing("Panda");
        auto* brunoOnAlma = alma.PetShowing("Rex");
        return almaOnBruno && brunoOnAlma && almaOnBruno->nameTag() == "Alma" &&
               almaOnBruno->emoticon() == "angry" && almaOnBruno->talkText() == "Hi there!" &&
               brunoOnAlma->nameTag() == "Bruno";
    })) << "Bruno sees " << bruno.Pets().size() << " pets, Alma " << alma.Pets().size();
    EXPECT_EQ(alma.Pets().size(), 2u);
    EXPECT_EQ(bruno.Pets().size(), 2u);
    // The owner's own name tag is never written.
    EXPECT_EQ(alma.PetShowing("Panda")->nameTag(), "");
    EXPECT_FALSE(bruno.PetShowing("Panda")->IsLocal());

    // Every copy wears the owner's hat on its model and shows the owner's board.
    for (Client* viewer : {&alma, &bruno}) {
        game::MultiplayerGame& copy = *viewer->PetShowing("Panda");
        EXPECT_EQ(copy.accessory(), "TopHat");
        engine::Transform* model =
            engine::GameExtensions::FindChildByName(copy.gameObject().transform(), "Panda");
        ASSERT_NE(model, nullptr);
        engine::Transform* hatPoint = engine::GameExtensions::FindChildByName(*model, "HatPoint");
        ASSERT_NE(hatPoint, nullptr);
        EXPECT_EQ(hatPoint->children().size(), 1u) << "one hat, on the chosen model";
        EXPECT_EQ(LookOf(copy).picture, "angry");
        EXPECT_EQ(LookOf(copy).talk, "Hi there!");
    }
    EXPECT_EQ(LookOf(*bruno.PetShowing("Panda")).tag, "Alma");
    EXPECT_EQ(LookOf(*alma.PetShowing("Panda")).tag, "") << "the owner's own tag stays empty";
    EXPECT_EQ(alma.PetShowing("Rex")->accessory(), "") << "Bruno chose none";

    // Jumps show only on the owner's copy, for their own 0.75 seconds.
    auto& almaInput = *alma.Local()->gameObject().GetComponent<game::NetworkJoystick>();
    auto& remoteInput = *bruno.PetShowing("Panda")->gameObject().GetComponent<game::NetworkJoystick>();
    engine::Animator& remoteAnimator = AnimatorOf(*bruno.PetShowing("Panda"));
    almaInput.NetworkJump();
    remoteInput.NetworkJump();
    EXPECT_TRUE(almaInput.isJumping);
    EXPECT_FALSE(remoteInput.isJumping);
    // The jump lasts 0.75 game seconds: the frames keep pace with the wire's clock here.
    EXPECT_TRUE(room.RunUntil({&alma, &bruno}, [&] {
        return remoteAnimator.GetCurrentStateInfo().IsName("jump");
    }, std::chrono::milliseconds(20))) << "the remote copy jumps with its owner";
    alma.harness->RunSeconds(0.8f);
    EXPECT_FALSE(almaInput.isJumping);

    // A hit and a walk show on the remote copy too; the walk's speed eases in.
    ASSERT_TRUE(room.RunUntil({&alma, &bruno}, [&] {
        return remoteAnimator.GetCurrentStateInfo().IsName("idle");
    }));
    almaInput.HitWithPaw();
    EXPECT_TRUE(room.RunUntil({&alma, &bruno}, [&] {
        return remoteAnimator.GetCurrentStateInfo().IsName("punch");
    })) << "the remote copy hits with its owner";
    AnimatorOf(almaPet).SetFloat("move_speed", 1);
    std::vector<float> seen;
    EXPECT_TRUE(room.RunUntil({&alma, &bruno}, [&] {
        seen.push_back(remoteAnimator.GetFloat("move_speed"));
        return seen.back() > 0.95f;
    }));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float v) { return v > 0.05f && v < 0.9f; }))
        << "the speed passes through values between the received ones";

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

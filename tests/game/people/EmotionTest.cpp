#include "engine/animation/Animator.h"
#include "engine/camera/FollowCamera.h"
#include "engine/motion/SplineAnimator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/people/Emoticon.h"
#include "game/people/EmotionHandler.h"
#include "game/people/EmotionTrigger.h"
#include "game/people/MomBehavior.h"
#include "tests/game/interactions/InteractionRoom.h"
#include "tests/game/people/PeopleRoom.h"

#include <cmath>

namespace {

using interaction_testing::InteractionRoom;
using people_testing::kPeopleFixture;
using people_testing::Triggered;

void Provoke(InteractionRoom& room, const char* provoker) {
    room.Get<game::EmotionTrigger>(provoker).Emote();
}
bool ExclamationShown(InteractionRoom& room) {
    return room.Object("UI/Exclamation").activeSelf();
}

// A second vase only logs: the mom plays her emotion once, after its delay, facing the pet and
// putting her activity away.
TEST(EmotionTest, APersonReactsOnceAfterTheDelay) {
    InteractionRoom room(kPeopleFixture);
    Provoke(room, "VaseA");
    room.RunSeconds(0.4f);
    EXPECT_FALSE(Triggered(room, "Mom", "surprised_trigger"));
    EXPECT_EQ(room.log.CountContaining("MomBehavior HandleInteraction"), 0);
    Provoke(room, "VaseB");
    room.RunSeconds(0.2f);
    EXPECT_TRUE(Triggered(room, "Mom", "surprised_trigger"));
    EXPECT_EQ(room.log.CountContaining("MomBehavior HandleInteraction"), 1);
    EXPECT_EQ(room.log.CountContaining("EmotionTrigger : StartEmote"), 1);
    EXPECT_EQ(room.log.CountContaining("Emote"), 2 + 2 + 1);  // two triggers, two handler calls
    EXPECT_TRUE(room.Get<game::EmotionHandler>("Mom").EmotionPlayed());
    // The pet stands lower, behind her and to her left: she turned about the vertical only.
    const glm::vec3 angles = room.Object("Mom").transform().eulerAngles();
    EXPECT_NEAR(angles.y, glm::degrees(std::atan2(-2.0f, -8.0f)) + 360, 0.01);
    EXPECT_NEAR(angles.x, 0, 0.01);
    EXPECT_NEAR(angles.z, 0, 0.01);
    EXPECT_FALSE(room.Object("Mom/Phone").activeSelf());
}

// The after-emotion starts the walk off along her path; at its end she idles and stands still.
TEST(EmotionTest, AfterTheEmotionThePersonWalksOffAndIdles) {
    InteractionRoom room(kPeopleFixture);
    room.RunSeconds(1);
    EXPECT_EQ(room.Object("Mom").transform().position(), glm::vec3(2, 0, 0));
    Provoke(room, "VaseA");
    room.RunSeconds(2.4f);
    EXPECT_FALSE(Triggered(room, "Mom", "walk_trigger"));
    room.RunSeconds(0.2f);
    EXPECT_TRUE(Triggered(room, "Mom", "walk_trigger"));
    EXPECT_TRUE(room.Get<engine::SplineAnimator>("Mom").enabled());
    room.RunSeconds(1.1f);
    EXPECT_EQ(room.log.CountContaining("walk complete"), 1);
    EXPECT_TRUE(Triggered(room, "Mom", "idle_trigger"));
    EXPECT_FALSE(room.Get<engine::SplineAnimator>("Mom").enabled());
    EXPECT_NEAR(room.Object("Mom").transform().position().x, 4, 1e-3);
}

// The exclamation sign is one label: the first reaction's hide, five seconds after it, hides it
// although the second reaction showed it four seconds before.
TEST(EmotionTest, TheExclamationLabelBelongsToItsLastWriter) {
    InteractionRoom room(kPeopleFixture);
    Provoke(room, "VaseA");  // the mom reacts after 0.5 s
    room.RunSeconds(1.5f);
    Provoke(room, "Trio");  // the girl reacts at once, one second after the mom
    room.Step();
    EXPECT_TRUE(ExclamationShown(room));
    room.RunSeconds(3.8f);
    EXPECT_TRUE(ExclamationShown(room));
    room.RunSeconds(0.2f);
    EXPECT_FALSE(ExclamationShown(room));
}

// An empty slot ends the list: the girl before it reacts, the boy after it does not. Her camera
// point takes the view for four seconds, then the pet has it again.
TEST(EmotionTest, AnEmptySlotEndsTheListAndTheCameraCutsForFourSeconds) {
    InteractionRoom room(kPeopleFixture);
    room.RunSeconds(2.5f);  // the place's opening camera shot is over
    Provoke(room, "Trio");
    room.Step();
    EXPECT_TRUE(room.Get<game::EmotionHandler>("Girl").EmotionPlayed());
    EXPECT_FALSE(room.Get<game::EmotionHandler>("Boy").Active());
    EXPECT_EQ(CameraTarget(room), &room.Object("CamPoint").transform());
    room.RunSeconds(3.9f);
    EXPECT_EQ(CameraTarget(room), &room.Object("CamPoint").transform());
    room.RunSeconds(0.2f);
    EXPECT_EQ(CameraTarget(room), &room.Object("CharController").transform());
}

// The board shows the material named after the emoticon, or none for an unknown name, and the
// talk bubble with the text on every label.
TEST(EmotionTest, TheEmoticonBoardShowsThePictureAndTheTalkBubble) {
    InteractionRoom room(kPeopleFixture);
    auto& picture = room.Get<engine::MeshRenderer>("Board");
    auto& board = room.Get<game::Emoticon>("Board");
    EXPECT_FALSE(picture.enabled());
    EXPECT_FALSE(room.Object("Board/Bubble").activeSelf());
    board.ChangeEmotion("angry");
    EXPECT_TRUE(picture.enabled());
    ASSERT_EQ(picture.materials.size(), 1u);
    EXPECT_EQ(picture.materials[0].name, "angry");
    board.ChangeEmotion("sleepy");
    EXPECT_TRUE(picture.enabled());
    EXPECT_TRUE(picture.materials.empty());
    board.ChangeTalkText("Hello!");
    EXPECT_TRUE(room.Object("Board/Bubble").activeSelf());
    EXPECT_EQ(room.Get<engine::Text>("Board/Bubble/Line").text, "Hello!");
}

}  // namespace

#include "engine/camera/FollowCamera.h"
#include "tests/game/interactions/InteractionRoom.h"

namespace {

using interaction_testing::InteractionRoom;

// Switch enables the lamp's waiting interaction and hands over to Curtain, which waits half a
// second for Window; Window shows the bird after 0.2 s, retires, and hands over to Firework once
// the camera is back after 1 s; Firework lights its sparks and hands over to Igniter, which
// destroys Firework and still hands over to Ashes.
TEST(InteractionChainTest, HandOversAcrossObjects) {
    InteractionRoom room("Chains.json");
    EXPECT_FALSE(room.Object("Bird").activeSelf());
    room.Enter("Lamp", "CharController");
    EXPECT_EQ(room.Runs("Lamp"), 0);

    room.Get<game::Interaction>("Switch").HandleInteraction();
    room.Step();
    EXPECT_EQ(room.Find("Switch/InteractionStarTwinkle"), nullptr);
    room.Enter("Lamp", "CharController");
    EXPECT_EQ(room.Runs("Lamp"), 1);

    room.RunSeconds(0.5f);
    EXPECT_EQ(room.log.CountContaining("EnableObjectInteraction HandleInteraction"), 1);
    EXPECT_EQ(CameraTarget(room), &room.Object("CamPoint").transform());
    room.RunSeconds(0.3f);
    EXPECT_TRUE(room.Object("Bird").activeSelf());
    EXPECT_EQ(room.Object("Window").tag, "Untagged");
    EXPECT_EQ(room.log.CountContaining("ParticleInteraction"), 0);

    room.RunSeconds(1);
    EXPECT_EQ(CameraTarget(room), &room.Object("CharController").transform());
    EXPECT_EQ(room.Object("Window").GetComponent<game::Interaction>(), nullptr);
    EXPECT_EQ(room.log.CountContaining("ParticleInteraction HandleInteraction"), 1);
    EXPECT_TRUE(room.Object("Sparks").activeSelf());
    EXPECT_EQ(room.Find("Firework"), nullptr);
    EXPECT_EQ(room.Runs("Ashes"), 1);
    EXPECT_EQ(room.log.Count(engine::LogLevel::Warning), 0);
}

// The same follow-on reached from two chains runs once per hand-over.
TEST(InteractionChainTest, SharedFollowOnRunsForEachHandOver) {
    InteractionRoom room("Chains.json");
    room.Get<game::Interaction>("Igniter").HandleInteraction();
    room.Get<game::Interaction>("Igniter").HandleInteraction();
    EXPECT_EQ(room.Runs("Ashes"), 2);
}

}  // namespace

/*
 * Tests the Animation component on a small scene with a door and its knob. Each test loads kDoor,
 * starts clips by name, advances the harness by frames or seconds, and reads the resulting
 * transforms. A frame is 0.02 s, so poses can be worked out from the keys. The tests cover single
 * clips, blending, queues and names that do not exist.
 */
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneHarness;

// The clips differ on purpose: up moves the door over 1 s and stops, side holds x at 10 and loops,
// and spin turns the child that its path names. Nothing plays until a test asks for it.
constexpr const char* kDoor = R"({"objects": [{"name": "Door", "components": [{"type": "Animation",
    "playAutomatically": false,
    "clips": [
      {"name": "up", "tracks": [{"property": "Position",
          "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 10, 0]}]}]},
      {"name": "side", "wrapMode": "Loop", "tracks": [{"property": "Position",
          "keys": [{"time": 0, "value": [10, 0, 0]}, {"time": 2, "value": [10, 0, 0]}]}]},
      {"name": "spin", "length": 1, "tracks": [{"path": "Knob", "property": "Rotation",
          "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 90]}]}]}
    ]}], "children": [{"name": "Knob"}]}]})";

TEST(AnimationTest, PlaysAClipToItsEndAndReportsItsLength) {
    SceneHarness h(kDoor, SceneHarness::EngineOnly());
    auto& animation = h.Get<engine::Animation>("Door");
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(animation.GetClipLength("up"), 1);
    EXPECT_TRUE(animation.Play("up"));
    h.RunSeconds(0.5f);
    // Half of the 1 s clip gives half of the way from 0 to 10.
    EXPECT_NEAR(h.Object("Door").transform().localPosition().y, 5, 1e-3f);
    h.RunSeconds(0.5f);
    EXPECT_FALSE(animation.IsPlaying("up"));
    EXPECT_NEAR(h.Object("Door").transform().localPosition().y, 10, 1e-3f);

    animation.Play("spin");
    // At speed 2 the 1 s clip needs only 0.5 s to reach its last key at 90 degrees.
    animation.SetSpeed("spin", 2);
    h.RunSeconds(0.5f);
    EXPECT_NEAR(h.Object("Door/Knob").transform().localEulerAngles().z, 90, 1e-2f);
}

TEST(AnimationTest, ARotationTrackPosesItsChildEveryFrameItPlays) {
    SceneHarness h(kDoor, SceneHarness::EngineOnly());
    auto& animation = h.Get<engine::Animation>("Door");
    auto& knob = h.Object("Door/Knob").transform();
    animation.Play("spin");
    h.Step(10);  // 0.2 s of 1
    EXPECT_NEAR(knob.localEulerAngles().z, 18, 1e-2f);
    knob.SetLocalEulerAngles({0, 45, 0});  // someone else turns it: the next frame poses it again
    h.Step();
    EXPECT_NEAR(knob.localEulerAngles().y, 0, 1e-2f);
    // The eleventh frame is at 0.22 s, and 0.22 of 90 degrees is 19.8. The track sets the whole
    // rotation, so the 45 degrees around y are gone.
    EXPECT_NEAR(knob.localEulerAngles().z, 19.8f, 1e-2f);
}

TEST(AnimationTest, CrossFadeBlendsTheClipsOverTheFadeLength) {
    SceneHarness h(kDoor, SceneHarness::EngineOnly());
    auto& animation = h.Get<engine::Animation>("Door");
    auto& door = h.Object("Door").transform();
    animation.Play("side");
    h.Step();
    animation.CrossFade("up", 0.4f);
    h.RunSeconds(0.2f);
    // Halfway through the fade: half of side's (10, 0, 0) and half of up's (0, 2, 0).
    EXPECT_NEAR(animation.State("up")->weight, 0.5f, 1e-3f);
    EXPECT_NEAR(door.localPosition().x, 5, 1e-2f);
    EXPECT_NEAR(door.localPosition().y, 1, 1e-2f);
    // The 0.4 s fade is now complete: side has stopped and up alone sets the position, with x at
    // 0.
    h.RunSeconds(0.2f);
    EXPECT_FALSE(animation.IsPlaying("side"));
    EXPECT_NEAR(door.localPosition().x, 0, 1e-3f);
}

TEST(AnimationTest, QueuedClipsFollowInOrder) {
    SceneHarness h(kDoor, SceneHarness::EngineOnly());
    auto& animation = h.Get<engine::Animation>("Door");
    animation.Play("up");
    animation.PlayQueued("spin");
    animation.CrossFadeQueued("side", 0.2f);
    // The checks fall at 0.9, 1.1, 1.9 and 2.2 s. up runs to 1 s and spin to 2 s, while side
    // starts its 0.2 s fade at about 1.8 s, so both play at 1.9 s. side loops and is still playing
    // at the end.
    h.RunSeconds(0.9f);
    EXPECT_TRUE(animation.IsPlaying("up"));
    h.RunSeconds(0.2f);
    EXPECT_TRUE(animation.IsPlaying("spin"));
    h.RunSeconds(0.8f);
    EXPECT_TRUE(animation.IsPlaying("spin"));
    EXPECT_TRUE(animation.IsPlaying("side"));  // fading in as spin ends
    h.RunSeconds(0.3f);
    EXPECT_FALSE(animation.IsPlaying("spin"));
    EXPECT_TRUE(animation.IsPlaying("side"));
}

TEST(AnimationTest, AMissingClipWarnsOnceAndChangesNothing) {
    engine::LogCapture capture;
    SceneHarness h(kDoor, SceneHarness::EngineOnly());
    auto& animation = h.Get<engine::Animation>("Door");
    EXPECT_FALSE(animation.Play("B_idle"));
    EXPECT_EQ(animation.State("B_idle"), nullptr);
    animation.SetSpeed("B_idle", 2);
    EXPECT_FALSE(animation.isPlaying());
    // Play, State and SetSpeed all asked for the missing clip, yet only one warning was logged.
    EXPECT_EQ(capture.CountContaining("'Door': no clip named 'B_idle'"), 1);
}

}  // namespace

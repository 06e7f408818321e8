/*
 * Starts simple interactions from the Family.json room and checks both their effect and that they
 * hand over to the counting interaction on "Next". The table test gives each object a fresh room,
 * starts it, runs 0.3 s, reads the hand-overs and then calls the row's check, which may run more
 * time. A separate test takes one looping sound through ending, starting, starting again and
 * ending in a single room, where the order of the calls matters.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/ui/Text.h"
#include "tests/game/interactions/InteractionRoom.h"

#include <functional>

namespace {

using interaction_testing::InteractionRoom;

// Returns an address because the camera checks compare identity: the rig must follow this very
// transform, not one at the same position.
engine::Transform* Pet(InteractionRoom& room) {
    return &room.Object("CharController").transform();
}
engine::Transform* CamPoint(InteractionRoom& room) {
    return &room.Object("CamPoint").transform();
}

// Each simple interaction started once from its object; "Next" counts the hand-overs.
TEST(InteractionFamilyTest, EachInteractionActsAndHandsOver) {
    struct Case {
        const char* object;
        int handOvers;
        std::function<void(InteractionRoom&)> check;
    };
    const Case cases[] = {
        {"Sign", 1,
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Get<engine::Text>("Screen").text, "OPEN");
             EXPECT_EQ(room.Get<engine::Text>("Board").text, "OPEN");
         }},
        {"Clock", 1,
         [](InteractionRoom& room) {
             EXPECT_EQ(room.log.CountContaining("AnimationInteraction HandleInteraction"), 1);
             EXPECT_TRUE(room.Get<engine::Animator>("Clock/Face").GetBool("ring"));
             EXPECT_TRUE(room.Get<engine::AudioSource>("Clock").isPlaying());
             // CameraTarget is found through its InteractionRoom argument, so it needs no using
             // declaration. At 0.3 s the camera is still on the point; at 1.4 s in all it must be
             // back on the pet.
             EXPECT_EQ(CameraTarget(room), CamPoint(room));
             room.RunSeconds(1.1f);
             EXPECT_EQ(CameraTarget(room), Pet(room));
         }},
        {"Toy", 1,
         [](InteractionRoom& room) {
             EXPECT_EQ(room.log.CountContaining("EnableAnimatorInteraction"), 1);
             EXPECT_TRUE(room.Get<engine::Animator>("Toy/Spring").enabled());
         }},
        {"Guard", 1,
         [](InteractionRoom& room) {
             EXPECT_EQ(room.log.CountContaining("DisableScriptInteraction"), 1);
             // Uses GetComponent directly because the room's Get throws when a component is
             // missing, and here its absence is the expected result.
             EXPECT_EQ(
                 room.Object("Guard/Dog").GetComponent<interaction_testing::CountingInteraction>(),
                 nullptr);
         }},
        {"Gate", 1,
         [](InteractionRoom& room) {
             room.Step();
             EXPECT_EQ(room.Object("Gate").GetComponent<engine::Collider>(), nullptr);
         }},
        // Waiting for a camera return that was never asked for would lose the hand-over.
        {"Hatch", 1,
         [](InteractionRoom& room) { EXPECT_FALSE(room.Object("Hatch/Lid").activeSelf()); }},
        // Retiring before the camera is back still brings the camera back first.
        {"Shutter", 1,
         [](InteractionRoom& room) {
             EXPECT_TRUE(room.Object("Shutter/Blind").activeSelf());
             EXPECT_EQ(room.Object("Shutter").tag, "Untagged");
             EXPECT_EQ(CameraTarget(room), CamPoint(room));
             room.RunSeconds(1);
             EXPECT_EQ(CameraTarget(room), Pet(room));
             EXPECT_EQ(room.Object("Shutter").GetComponent<game::Interaction>(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        InteractionRoom room("Family.json");
        room.Get<game::Interaction>(c.object).HandleInteraction();
        room.RunSeconds(0.3f);
        // Read before the check, so it covers only the first 0.3 s: a hand-over that waited for a
        // later camera return would count as 0 here.
        EXPECT_EQ(room.Runs("Next"), c.handOvers);
        c.check(room);
        EXPECT_EQ(room.log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST(InteractionFamilyTest, SoundPlaysOnceUntilEnded) {
    InteractionRoom room("Family.json");
    auto& speaker = room.Get<game::Interaction>("Speaker");
    // Ending a sound that was never started must still log once and leave no audio source behind.
    speaker.EndAudio();
    EXPECT_EQ(room.log.CountContaining("Interaction EndAudio"), 1);
    EXPECT_EQ(room.Object("Speaker").GetComponent<engine::AudioSource>(), nullptr);

    speaker.HandleInteraction();
    room.RunSeconds(0.5f);
    auto* source = room.Object("Speaker").GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    const float played = source->playbackTime();
    speaker.HandleInteraction();
    // No frame runs between the two readings, so an equal time means the second start left the
    // sound playing; a restart would have put it back to the beginning.
    EXPECT_FLOAT_EQ(source->playbackTime(), played);

    speaker.EndAudio();
    room.Step();
    // Ending takes the component off the object instead of only stopping it, so the source pointer
    // above must not be used from here on.
    EXPECT_EQ(room.Object("Speaker").GetComponent<engine::AudioSource>(), nullptr);
}

}  // namespace

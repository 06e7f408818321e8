/*
 * Plays awkward sequences of presses, trigger entries and bumps in the Edges.json room, then
 * checks the score, popups, points bar, sounds and counts of starts they leave. Each table row has
 * an act and a check, run in that order in a room of its own, so the expected totals are absolute
 * and rows do not depend on each other. Scoring and starting are checked apart because either can
 * happen without the other. After its own check, a row must also have logged no warning or error,
 * and a glass break only if the row is about one.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelPoints.h"
#include "game/interactions/EnableMultipleInteraction.h"
#include "tests/game/interactions/InteractionRoom.h"

#include <functional>

namespace {

using interaction_testing::InteractionRoom;
constexpr int kStep = game::LevelPoints::Step;

// Counts one-shot sounds on the CharController's source, because bump and break sounds are
// expected there and not on the object that was hit.
int ControllerSounds(InteractionRoom& room) {
    return room.Get<engine::AudioSource>("CharController").oneShotCount();
}

TEST(InteractionEdgeCasesTest, ScoringStartingAndBumping) {
    struct Case {
        const char* what;
        game::Game::PetType pet;
        std::function<void(InteractionRoom&)> act;
        std::function<void(InteractionRoom&)> check;
    };
    const Case cases[] = {
        {"an object pressed twice scores once and runs twice", game::Game::PetType::Cat,
         [](InteractionRoom& room) {
             room.Press("Radio");
             room.Press("Radio");
         },
         [](InteractionRoom& room) {
             // The second press adds a start but no score: two runs against one popup, 100 points
             // and one step of the bar.
             EXPECT_EQ(room.Popups(), 1u);
             EXPECT_EQ(game::Game::TotalScore(), 100);
             EXPECT_EQ(room.game().points().current(), kStep);
             EXPECT_EQ(room.Runs("Radio"), 2);
         }},
        {"two objects of one group both pop up and move the bar once", game::Game::PetType::Cat,
         [](InteractionRoom& room) {
             room.Press("CupA");
             room.Press("CupB");
         },
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Popups(), 2u);
             EXPECT_EQ(game::Game::TotalScore(), 200);
             // Each cup brings its own 100 points, but the bar counts the group, so it stays at
             // one step instead of two.
             EXPECT_EQ(room.game().points().current(), kStep);
         }},
        {"a trigger that gives no score still starts, every entry", game::Game::PetType::Cat,
         [](InteractionRoom& room) {
             room.Enter("Doormat", "CharController");
             room.Enter("Doormat", "CharController");
         },
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Runs("Doormat"), 2);
             EXPECT_FALSE(room.Get<game::ItemInteract>("Doormat").Interacted());
             EXPECT_EQ(game::Game::TotalScore(), 0);
         }},
        {"only stand-ins for the pet start a trigger", game::Game::PetType::Cat,
         [](InteractionRoom& room) { room.Enter("Doormat", "Pan"); },
         [](InteractionRoom& room) { EXPECT_EQ(room.Runs("Doormat"), 0); }},
        {"a disabled interaction is skipped by the trigger but started by the button",
         game::Game::PetType::Cat,
         [](InteractionRoom& room) {
             room.Enter("Pan", "CharController");
             // Checked before the press below, which raises the count to 1. The entry has already
             // scored 100 although the disabled interaction did not start.
             EXPECT_EQ(room.Runs("Pan"), 0);
             EXPECT_EQ(game::Game::TotalScore(), 100);
             room.Press("Pan");
         },
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Runs("Pan"), 1);
             // The entry already gave the score, so the press starts the interaction without a
             // second popup.
             EXPECT_EQ(room.Popups(), 1u);
         }},
        {"a bump three times scores, throws and sounds once and reports three times",
         game::Game::PetType::Cat,
         [](InteractionRoom& room) {
             // The room has already run a frame, so any fall speed is cleared first. No frame runs
             // between the bumps or before the check, so gravity cannot shift the 7.5 expected
             // below.
             room.Get<engine::Rigidbody>("Glass").SetVelocity({0, 0, 0});
             for (int i = 0; i < 3; ++i) room.Bump("Glass", "CharController");
         },
         [](InteractionRoom& room) {
             EXPECT_TRUE(room.Get<game::ItemCollision>("Glass").Collided());
             EXPECT_EQ(game::Game::TotalScore(), 50);
             EXPECT_EQ(room.Popups(), 1u);
             EXPECT_NEAR(room.Get<engine::Rigidbody>("Glass").velocity().y, 7.5f, 1e-3f);
             EXPECT_EQ(ControllerSounds(room), 1);
             // An unnamed mission counts progress at every firing; bumps alone do not.
             EXPECT_EQ(room.game().points().current(), 3 * kStep);
         }},
        {"a kinematic tin is thrown up on its first bump", game::Game::PetType::Cat,
         [](InteractionRoom& room) {
             room.Bump("Tin", "Pan");
             // A bump by something other than the pet must not use up the first bump, or the next
             // line would neither throw the tin nor sound.
             EXPECT_FALSE(room.Get<game::ItemCollision>("Tin").Collided());
             room.Bump("Tin", "CharController");
             // Five frames of 0.02 s give the tin 0.1 s to rise, long enough to show that it
             // really moves once it is no longer kinematic.
             room.Step(5);
         },
         [](InteractionRoom& room) {
             EXPECT_FALSE(room.Get<engine::Rigidbody>("Tin").IsKinematic);
             EXPECT_GT(room.Object("Tin").transform().position().y, 0.3f);
             EXPECT_EQ(ControllerSounds(room), 1);
         }},
        {"a glass breaks audibly at every landing on a floor, untouched by the pet",
         game::Game::PetType::Cat,
         [](InteractionRoom& room) {
             room.RunSeconds(1.5f);
             EXPECT_EQ(room.log.CountContaining("GlassBreakAudioClip : Glass"), 1);
             engine::GameObject& glass = room.Object("Glass");
             // Lifts the same glass for a second fall, with its speed cleared so that it starts
             // from rest. The count must then go from 1 to 2, so breaking is not limited to once
             // as scoring is.
             glass.transform().SetPosition({0, 3, 3});
             room.Get<engine::Rigidbody>("Glass").SetVelocity({0, 0, 0});
             room.RunSeconds(1.5f);
         },
         [](InteractionRoom& room) {
             EXPECT_EQ(room.log.CountContaining("GlassBreakAudioClip : Glass"), 2);
             EXPECT_EQ(ControllerSounds(room), 2);
             EXPECT_FALSE(room.Get<game::ItemCollision>("Glass").Collided());
             EXPECT_EQ(game::Game::TotalScore(), 0);
         }},
        {"an empty list of interactions starts none, not even its own object's",
         game::Game::PetType::Cat,
         [](InteractionRoom& room) {
             // Called directly and not through Press, so no score is involved. The exact type is
             // requested because Shelf also carries a CountingInteraction, which a lookup by the
             // base class could return instead.
             room.Get<game::EnableMultipleInteraction>("Shelf").HandleInteraction();
             room.Step();
         },
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Runs("Shelf"), 0);
             // Counts cannot be negative, so a sum of zero means that neither of the objects
             // Bookcase starts in the next row was started here.
             EXPECT_EQ(room.Runs("Radio") + room.Runs("Doormat"), 0);
         }},
        {"a list of interactions starts each of them once", game::Game::PetType::Cat,
         [](InteractionRoom& room) {
             room.Get<game::EnableMultipleInteraction>("Bookcase").HandleInteraction();
             room.Step();
         },
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Runs("Radio"), 1);
             EXPECT_EQ(room.Runs("Doormat"), 1);
             EXPECT_EQ(game::Game::TotalScore(), 0) << "starting is not scoring";
         }},
        {"a pet that is not a cat finds scratch objects untagged", game::Game::PetType::NotCat,
         [](InteractionRoom&) {},
         [](InteractionRoom& room) {
             // The act is empty because the tag has already changed once the room is built: the
             // pet type is set before the scene starts, and the constructor runs the first frame.
             EXPECT_EQ(room.Object("ScratchPost").tag, "Untagged");
             EXPECT_EQ(room.Object("Radio").tag, "HitWithPawObject");
         }},
        {"a cat keeps its scratch objects", game::Game::PetType::Cat, [](InteractionRoom&) {},
         [](InteractionRoom& room) { EXPECT_EQ(room.Object("ScratchPost").tag, "ScratchObject"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InteractionRoom room("Edges.json", c.pet);
        c.act(room);
        c.check(room);
        // Ties the row's description to the log: only a row whose text contains "breaks audibly"
        // may log a glass break, and it must log one. Rewording that description without changing
        // this search makes the row fail.
        EXPECT_EQ(room.log.CountContaining("GlassBreakAudioClip") > 0,
                  std::string(c.what).find("breaks audibly") != std::string::npos);
        EXPECT_EQ(room.log.Count(engine::LogLevel::Warning), 0);
        EXPECT_EQ(room.log.Count(engine::LogLevel::Error), 0);
    }
}

}  // namespace

/*
 * Plays the people of the shared fixture scene through their activities and checks what a
 * disturbance leaves behind. An activity is drawn when a person is activated, so a test that needs
 * a particular one switches the person off and on until it comes up, and only then disturbs them.
 * The disturbances run as a table of cases through the common PeopleBehavior type, with room time
 * advanced between the call and the check. Other tests follow the golf cycle, the puppy and the
 * navigation follower over time. Outcomes are read from scene objects, animator parameters and the
 * room's log.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/SplineAnimator.h"
#include "game/core/SettingsKeys.h"
#include "game/people/BoyBehavior.h"
#include "game/people/DadBehavior.h"
#include "game/people/EmotionTrigger.h"
#include "game/people/GirlBehavior.h"
#include "game/people/GolfBall.h"
#include "game/people/MomBehavior.h"
#include "game/people/PeopleBehavior.h"
#include "tests/game/interactions/InteractionRoom.h"
#include "tests/game/people/PeopleRoom.h"

#include <functional>
#include <set>

namespace {

using interaction_testing::InteractionRoom;
using people_testing::kPeopleFixture;
using people_testing::Triggered;

bool Shown(InteractionRoom& room, const char* path) {
    return room.Object(path).activeSelf();
}
// Switches a person off and on again, which makes the behaviour choose anew.
void Reactivate(InteractionRoom& room, const char* path) {
    room.Object(path).SetActive(false);
    // One step passes while the person is off and another after the switch back on, so the new
    // choice is made before the caller reads it.
    room.Step();
    room.Object(path).SetActive(true);
    room.Step();
}
// Reactivates a person until its behaviour has chosen the activity wanted.
template <class Behaviour, class Activity>
Behaviour& ActivateFor(InteractionRoom& room, const char* path, Activity wanted) {
    auto& behaviour = room.Get<Behaviour>(path);
    // The limit of 50 turns an activity that never comes up into a failed expectation instead of
    // an endless loop. Each try takes two steps, so up to a hundred steps of room time can pass
    // here; no step passes if the activity is already the wanted one.
    for (int tries = 0; tries < 50 && behaviour.currentActivity() != wanted; ++tries)
        Reactivate(room, path);
    // This cannot be an ASSERT, since gtest's fatal assertions return without a value and this
    // function returns a reference.
    EXPECT_EQ(behaviour.currentActivity(), wanted);
    return behaviour;
}

// Each activation draws an activity from the seeded source: ten activations give both, and the
// props and the animation always match the one drawn.
TEST(PeopleBehaviorTest, EachActivationChoosesAnActivityAndSetsItUp) {
    InteractionRoom room(kPeopleFixture);
    // The three activity enums are different types, so their values are kept as ints; a set drops
    // repeats and its size is the number of different activities seen.
    std::set<int> moms, girls, boys;
    for (int i = 0; i < 10; ++i) {
        Reactivate(room, "Mom");
        Reactivate(room, "Girl");
        Reactivate(room, "Boy");
        const auto mom = room.Get<game::MomBehavior>("Mom").currentActivity();
        const auto girl = room.Get<game::GirlBehavior>("Girl").currentActivity();
        const auto boy = room.Get<game::BoyBehavior>("Boy").currentActivity();
        moms.insert(static_cast<int>(mom));
        girls.insert(static_cast<int>(girl));
        boys.insert(static_cast<int>(boy));
        EXPECT_EQ(Shown(room, "Mom/Phone"), mom == game::MomBehavior::MomActivity::MobilePhone);
        EXPECT_EQ(Shown(room, "Girl/Guitar"), girl == game::GirlBehavior::GirlActivitiy::Guitar);
        // The boy's props are exclusive: the book goes with reading, the remote and the tank with
        // the other activity. The tank is an object outside the boy's own hierarchy, so it has to
        // be switched separately from him.
        const bool reading = boy == game::BoyBehavior::BoyActivity::ReadingBook;
        EXPECT_EQ(Shown(room, "Boy/Book"), reading);
        EXPECT_EQ(Shown(room, "Boy/Remote"), !reading);
        EXPECT_EQ(Shown(room, "Tank"), !reading);
    }
    // Exactly two means that both activities came up and that no third value was ever drawn.
    EXPECT_EQ(moms.size(), 2u);
    EXPECT_EQ(girls.size(), 2u);
    EXPECT_EQ(boys.size(), 2u);
    EXPECT_EQ(room.log.Count(engine::LogLevel::Warning), 0);
}

// An activity sets a pose as well as props: activation alone, with no disturbance, must turn the
// mom and move the boy's chair.
TEST(PeopleBehaviorTest, TheMomTypesWithHerBackTurnedAndTheBoyReadsOnHisChair) {
    InteractionRoom room(kPeopleFixture);
    ActivateFor<game::MomBehavior>(room, "Mom", game::MomBehavior::MomActivity::iPad);
    EXPECT_NEAR(room.Object("Mom").transform().eulerAngles().y, 180, 0.01);
    EXPECT_TRUE(Triggered(room, "Mom", "typing_trigger"));
    ActivateFor<game::BoyBehavior>(room, "Boy", game::BoyBehavior::BoyActivity::ReadingBook);
    // The chair's position is relative to the boy, while its angle on the next line is taken in
    // the world.
    EXPECT_EQ(room.Object("Boy/Chair").transform().localPosition(), glm::vec3(0, 0, -0.5f));
    EXPECT_NEAR(room.Object("Boy/Chair").transform().eulerAngles().y, 30, 0.01);
    EXPECT_TRUE(Triggered(room, "Boy", "read_trigger"));
}

// What each person leaves behind when disturbed: set up (when needed), disturbed, played on,
// then checked; every disturbance writes its line.
struct Disturbance {
    // Scene path of the person, whose object must carry a PeopleBehavior; it also labels failures
    // of the case.
    const char* person;
    // Text that must occur in exactly one log entry by the time the room has played on.
    const char* logLine;
    // May be left empty when the state after loading will do; the loop tests for that, because
    // calling an empty std::function throws.
    std::function<void(InteractionRoom&)> setUp;
    // Room time between the disturbance and the check.
    float seconds;
    // Gets the room itself, so that a check can run it further and look on both sides of a moment.
    std::function<void(InteractionRoom&)> check;
};

TEST(PeopleBehaviorTest, EachDisturbanceEndsTheActivity) {
    const Disturbance cases[] = {
        {"Boy", "BoyBehavior HandleInteraction",
         [](InteractionRoom& room) {
             ActivateFor<game::BoyBehavior>(room, "Boy",
                                            game::BoyBehavior::BoyActivity::RemoteControlTank);
         },
         1,
         [](InteractionRoom& room) {
             EXPECT_FALSE(Shown(room, "Boy/Remote"));
             EXPECT_FALSE(room.Get<engine::SplineAnimator>("Tank").enabled());
             // A disabled animator alone does not show that the tank stands still, so its position
             // is compared across one more second.
             const glm::vec3 stopped = room.Object("Tank").transform().position();
             room.RunSeconds(1);
             EXPECT_EQ(room.Object("Tank").transform().position(), stopped);
         }},
        {"Boy", "BoyBehavior HandleInteraction",
         [](InteractionRoom& room) {
             ActivateFor<game::BoyBehavior>(room, "Boy",
                                            game::BoyBehavior::BoyActivity::ReadingBook);
         },
         0.1f, [](InteractionRoom& room) { EXPECT_FALSE(Shown(room, "Boy/Book")); }},
        {"Girl", "GirlBehavior HandleInteraction",
         [](InteractionRoom& room) {
             ActivateFor<game::GirlBehavior>(room, "Girl",
                                             game::GirlBehavior::GirlActivitiy::Guitar);
         },
         0.1f, [](InteractionRoom& room) { EXPECT_FALSE(Shown(room, "Girl/Guitar")); }},
        {"Mom", "MomBehavior HandleInteraction",
         [](InteractionRoom& room) {
             ActivateFor<game::MomBehavior>(room, "Mom",
                                            game::MomBehavior::MomActivity::MobilePhone);
         },
         0.1f, [](InteractionRoom& room) { EXPECT_FALSE(Shown(room, "Mom/Phone")); }},
        {"DogWalker",
         "DogWalkBehavior HandleInteraction",
         {},
         0.5f,
         [](InteractionRoom& room) {
             EXPECT_FALSE(room.Get<engine::SplineAnimator>("DogWalker").enabled());
             EXPECT_FALSE(Shown(room, "DogWalker/Lead"));
             EXPECT_TRUE(Triggered(room, "Dog", "trigger_runaway"));
             // Only the direction and a least distance are checked: within half a second the dog
             // must be beyond z = -0.5.
             EXPECT_LT(room.Object("Dog").transform().position().z, -0.5f);
             EXPECT_EQ(room.Object("DogWalker").tag, "Untagged");
         }},
        // Back at his block, turned as before, twenty seconds later.
        {"Gardener", "GardenerBehavior HandleInteraction",
         [](InteractionRoom& room) {
             // He is moved and turned away from his block before the disturbance, so that the
             // return to (0, 0, 8) and to angle 0 can be seen.
             room.Object("Gardener").transform().SetLocalPosition(glm::vec3(3, 0, 3));
             room.Object("Gardener").transform().SetLocalEulerAngles(glm::vec3(0, 90, 0));
         },
         19.9f,
         [](InteractionRoom& room) {
             // The trigger is still unset at 19.9 seconds and set at 20.1, which brackets the
             // twenty-second wait.
             EXPECT_FALSE(Triggered(room, "Gardener", "cutwood_trigger"));
             room.RunSeconds(0.2f);
             EXPECT_TRUE(Triggered(room, "Gardener", "cutwood_trigger"));
             EXPECT_EQ(room.Object("Gardener").transform().localPosition(), glm::vec3(0, 0, 8));
             EXPECT_NEAR(room.Object("Gardener").transform().localEulerAngles().y, 0, 0.01);
         }},
        {"Skater",
         "SkateGirlBehavior HandleInteraction",
         {},
         2.9f,
         [](InteractionRoom& room) {
             // She stops skating well before she stands: the animator is already off at 2.9
             // seconds, but the stand trigger comes only between 2.9 and 3.1.
             EXPECT_FALSE(room.Get<engine::SplineAnimator>("Skater").enabled());
             EXPECT_FALSE(Triggered(room, "Skater", "trigger_stand"));
             room.RunSeconds(0.2f);
             EXPECT_TRUE(Triggered(room, "Skater", "trigger_stand"));
         }},
        {"Pupil",
         "BoyClassroomBehavior HandleInteraction",
         {},
         0.1f,
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Object("Pupil").transform().position(), glm::vec3(-4, 0, 8));
         }},
        // He walks at his own height and arrives within one and a half times his speed.
        {"Walker",
         "MoveToPointBehavior HandleInteraction",
         {},
         1.6f,
         [](InteractionRoom& room) {
             // Compared without a tolerance: the walk has to end on the point itself, not merely
             // close to it.
             EXPECT_EQ(room.Object("Walker").transform().position(), glm::vec3(-8, 0, 14));
         }},
        {"Waiter",
         "RemoveItemInteraction HandleInteraction",
         {},
         0.1f,
         [](InteractionRoom& room) { EXPECT_FALSE(Shown(room, "Tray")); }},
    };
    for (const Disturbance& c : cases) {
        SCOPED_TRACE(c.person);
        // A new room for each case keeps the log counts below to this one disturbance.
        InteractionRoom room(kPeopleFixture);
        if (c.setUp) c.setUp(room);
        // Fetched by the base type, so one loop can disturb every kind of person in the table.
        room.Get<game::PeopleBehavior>(c.person).HandleInteraction();
        room.RunSeconds(c.seconds);
        // Counted before the check, which may let more time pass; the warnings are counted after
        // it and so cover that extra time too.
        EXPECT_EQ(room.log.CountContaining(c.logLine), 1);
        c.check(room);
        EXPECT_EQ(room.log.Count(engine::LogLevel::Warning), 0);
    }
}

// One ball per twelve-second cycle, each gone ten seconds after it was set down; the ball makes
// its dad react.
TEST(PeopleBehaviorTest, TheDadPuttsABallEveryTwelveSecondsThatLastsTen) {
    InteractionRoom room(kPeopleFixture);
    // The first ball is out as soon as the room is built. The handle turns false when its ball is
    // destroyed, so it can be tested later without touching a dead object.
    engine::Handle<engine::GameObject> first = room.Get<game::DadBehavior>("Dad").currentGolfBall();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().parent(), &room.Object("Green").transform());
    EXPECT_EQ(first->GetComponent<game::EmotionTrigger>()->CharactersToEmote.at(0).Get(),
              &room.Object("Dad"));
    room.RunSeconds(1.1f);
    EXPECT_TRUE(Triggered(room, "Dad", "putter_trigger"));
    room.RunSeconds(1.1f);
    EXPECT_LT(first->transform().position().x, 10);
    // 1.1 + 1.1 + 7.9 = 10.1 seconds since the start, just past the ball's ten; the two seconds
    // after that reach 12.1 and the second cycle.
    room.RunSeconds(7.9f);
    EXPECT_FALSE(first);
    room.RunSeconds(2);
    // The dad is asked again, because the first handle stays empty and does not move on to the
    // next ball.
    engine::Handle<engine::GameObject> second =
        room.Get<game::DadBehavior>("Dad").currentGolfBall();
    EXPECT_TRUE(second);
}

TEST(PeopleBehaviorTest, ABallInTheCupMakesTheDadCheer) {
    InteractionRoom room(kPeopleFixture);
    auto& ball =
        *room.Get<game::DadBehavior>("Dad").currentGolfBall()->GetComponent<game::GolfBall>();
    // The cup's collider is handed over directly, so the test does not depend on the ball's roll.
    // No step follows, so the cheer and the log line must come within this call.
    ball.OnTriggerEnter(room.Get<engine::Collider>("Green/golf_cup_collider"));
    EXPECT_TRUE(Triggered(room, "Dad", "cheer_trigger"));
    EXPECT_EQ(room.log.CountContaining("HandleGoodPutt"), 1);
}

// Disturbed mid-cycle he hides his club at once and gives up golf; the ball on the green stays
// until its time is up.
TEST(PeopleBehaviorTest, ADisturbedDadPuttsNoMore) {
    InteractionRoom room(kPeopleFixture);
    // Three seconds in, the first ball is still on the green and the next is not due before
    // twelve.
    room.RunSeconds(3);
    engine::Handle<engine::GameObject> ball = room.Get<game::DadBehavior>("Dad").currentGolfBall();
    room.Get<game::DadBehavior>("Dad").HandleInteraction();
    EXPECT_FALSE(Shown(room, "Dad/Club"));
    room.Step();
    // The behaviour component itself is gone after one step, so a reference to it must not be kept
    // across that step.
    EXPECT_EQ(room.Object("Dad").GetComponent<game::DadBehavior>(), nullptr);
    EXPECT_TRUE(ball);
    room.RunSeconds(20);
    EXPECT_FALSE(ball);
    EXPECT_TRUE(room.scene().FindObjectsOfType<game::GolfBall>(true).empty());
}

// The puppy wakes only when the pet comes within its distance, barks on every visit and reports
// the achievement, and falls asleep when the pet leaves.
TEST(PeopleBehaviorTest, ThePuppyWakesOnlyWhileThePetIsNear) {
    InteractionRoom room(kPeopleFixture);
    auto& pet = room.Object("CharController").transform();
    auto& puppy = room.Get<engine::Animator>("Puppy");
    auto& bark = room.Get<engine::AudioSource>("Puppy");
    EXPECT_TRUE(puppy.GetBool("IsSleeping"));
    for (int visit = 0; visit < 3; ++visit) {
        // The waking distance is tested from both sides: at x = 1.9 the puppy sleeps on, at x =
        // 1.2 it wakes. The five steps after each move give it time to react.
        pet.SetPosition(glm::vec3(1.9f, 0.5f, -14));
        room.Step(5);
        EXPECT_TRUE(puppy.GetBool("IsSleeping"));
        pet.SetPosition(glm::vec3(1.2f, 0.5f, -14));
        room.Step(5);
        EXPECT_FALSE(puppy.GetBool("IsSleeping"));
        EXPECT_TRUE(bark.isPlaying());
        EXPECT_NEAR(room.Object("Puppy").transform().forward().x, 1, 1e-3);
        // Leaving must reset everything, or the next round's first expectation, a sleeping puppy
        // at x = 1.9, would fail.
        pet.SetPosition(glm::vec3(0, 0.5f, -8));
        room.Step(5);
        EXPECT_TRUE(puppy.GetBool("IsSleeping"));
        EXPECT_FALSE(bark.isPlaying());
    }
    EXPECT_TRUE(
        game::SettingsStore::Get(game::SettingsKeys::Achievement("achievementAnnoyTheDog")));
}

// The follower heads for its target wherever it goes, and sees it across the open floor.
TEST(PeopleBehaviorTest, TheNavigationFollowerKeepsWalkingToItsTarget) {
    InteractionRoom room(kPeopleFixture);
    room.RunSeconds(0.5f);
    EXPECT_GT(room.Object("Follower").transform().position().x, 12.5f);
    // The line may be written repeatedly during the walk, so at least one is asked for, not an
    // exact count.
    EXPECT_GE(room.log.CountContaining("can see"), 1);
    // Moved in the middle of the walk: the follower has to pick up the new place by itself. Only
    // progress toward the lower z is checked, not arrival.
    room.Object("FollowTarget").transform().SetPosition(glm::vec3(12, 0, 4));
    room.RunSeconds(1);
    EXPECT_LT(room.Object("Follower").transform().position().z, 9.5f);
}

}  // namespace

/*
 * Plays through the rides, drives and followers of the Rides.json room and checks that the pet
 * gets its body, controls and camera back. Timed rides are pressed, checked part-way and checked
 * again at the end; drives put the joystick on a vehicle, push it for a while and then end in one
 * of several ways. Both tables share the Expect helpers, which describe the pet when carried, when
 * set down and when in control again. Rows get a fresh room, so no state passes from one to the
 * next.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/camera/FollowCamera.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/motion/SplineAnimator.h"
#include "engine/motion/WaypointMover.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interactions/ride/FollowYouInteraction.h"
#include "game/interactions/ride/RideShake.h"
#include "game/interactions/ride/SafePutBack.h"
#include "game/interactions/ride/StopFollowingCollider.h"
#include "game/pet/JoystickEventAnimator.h"
#include "tests/game/interactions/InteractionRoom.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace {

using interaction_testing::InteractionRoom;

constexpr const char* kFixture = "Rides.json";
// Must agree with where the fixture places the pet: the checks for being put back where it got on
// compare against this point to within 0.001.
const glm::vec3 kPetStart(0, 0.5f, -6);

glm::vec3 PetAt(InteractionRoom& room) {
    return room.Object("CharController").transform().position();
}
bool PetKinematic(InteractionRoom& room) {
    return room.Get<engine::Rigidbody>("CharController").IsKinematic;
}
engine::OnScreenJoystick& Joystick(InteractionRoom& room) {
    return room.Get<engine::OnScreenJoystick>("Move_Turn_Joystick");
}
// Pushes the stick for a time and then lets go. The last step lets the room see the released
// stick, so the caller does not read positions with the push still pending.
void HoldStick(InteractionRoom& room, glm::vec2 axis, float seconds) {
    room.scene().context().input.SetAxis("Joystick", axis);
    room.RunSeconds(seconds);
    room.scene().context().input.SetAxis("Joystick", glm::vec2(0));
    room.Step();
}

// The pet is on a seat: frozen under the ride's control, shadow off.
void ExpectCarried(InteractionRoom& room, const char* seat) {
    EXPECT_TRUE(PetKinematic(room));
    EXPECT_FALSE(room.Object("CharController/ShadowFollow").activeSelf());
    // Both positions are read at the moment of the call, so on a moving ride this shows that the
    // pet has travelled with its seat.
    EXPECT_LT(glm::distance(PetAt(room), room.Object(seat).transform().position()), 1e-3f);
}
// The pet stands on its own again, clear of everything, and steers itself.
void ExpectSetDown(InteractionRoom& room) {
    EXPECT_FALSE(PetKinematic(room));
    EXPECT_TRUE(room.Object("CharController/ShadowFollow").activeSelf());
    // Asked about the place where the pet really is, so a pet set down inside a wall or a vehicle
    // fails even if its body and shadow are right.
    EXPECT_TRUE(game::SafePutBack::IsClear(room.scene(), room.Object("CharController"),
                                           PetAt(room)));
}
// The joystick steers the pet at its own speeds and every button is back.
void ExpectControlsBack(InteractionRoom& room) {
    engine::OnScreenJoystick& stick = Joystick(room);
    EXPECT_TRUE(stick.enabled());
    // These are the pet's own values. A drive changes the second one to 3, so this catches a
    // vehicle's speed left on the stick.
    EXPECT_EQ(stick.speed, glm::vec2(90, 2));
    // The two axes have separate targets and both must return; with one left on a vehicle, the
    // stick would steer two objects at once.
    EXPECT_EQ(stick.VerticalTarget.Get(), &room.Object("CharController").transform());
    EXPECT_EQ(stick.HorizontalTarget.Get(), &room.Object("CharController").transform());
    EXPECT_TRUE(room.Get<game::JoystickEventAnimator>("CharController").enabled());
    EXPECT_TRUE(room.Object("JumpButton").activeSelf());
    EXPECT_TRUE(room.Object("PunchButton").activeSelf());
    EXPECT_FALSE(room.Object("StopButton").activeSelf());
}

// One row per timed interaction started by the action button: what holds part-way and what
// holds once its time is over.
struct TimedCase {
    const char* object;
    // Seconds after the button press at which the first check runs.
    float midway;
    // Further seconds, counted from the midway point: Swing is checked at 0.5 s and again at 0.5 +
    // 0.55 = 1.05 s.
    float end;
    std::function<void(InteractionRoom&)> during;
    std::function<void(InteractionRoom&)> after;
};

TEST(RideInteractionTest, TimedInteractionsCarryThePetAndGiveItBack) {
    const TimedCase cases[] = {
        {"Swing", 0.5f, 0.55f,
         [](InteractionRoom& room) {
             ExpectCarried(room, "Swing/Seat");
             EXPECT_FALSE(Joystick(room).enabled());
             EXPECT_FALSE(room.Get<engine::Animator>("CharController/Sammy").enabled());
             // The camera rig moves faster during the ride, 90 against its usual 25; the later
             // check makes sure the old value is restored.
             EXPECT_FLOAT_EQ(room.Get<engine::FollowCamera>("Multipurpose Camera Rig").moveSpeed,
                             90);
             EXPECT_EQ(CameraTarget(room), &room.Object("CamPoint").transform());
             EXPECT_GT(room.Object("Swing").transform().position().y, 0.1f);
             EXPECT_EQ(room.Find("Swing/InteractionStarTwinkle"), nullptr);
         },
         [](InteractionRoom& room) {
             EXPECT_LT(glm::distance(PetAt(room), kPetStart), 1e-3f);
             ExpectSetDown(room);
             ExpectControlsBack(room);
             EXPECT_TRUE(room.Get<engine::Animator>("CharController/Sammy").enabled());
             EXPECT_FLOAT_EQ(room.Get<engine::FollowCamera>("Multipurpose Camera Rig").moveSpeed,
                             25);
             EXPECT_EQ(CameraTarget(room), &room.Object("CharController").transform());
             // The animator is off after the ride, so the swing does not go on moving without a
             // rider.
             EXPECT_FALSE(room.Get<engine::SplineAnimator>("Swing").enabled());
         }},
        {"Rocker", 0.1f, 5.95f,
         [](InteractionRoom& room) {
             ExpectCarried(room, "Rocker/Seat");
             EXPECT_GT(glm::degrees(glm::angle(room.Object("Rocker").transform().rotation())),
                       0.01f);
         },
         [](InteractionRoom& room) {
             // This angle is in radians, unlike the degrees used in the part-way check, so 1e-4 is
             // a tight limit: the rocker must come to rest upright.
             EXPECT_NEAR(glm::angle(room.Object("Rocker").transform().rotation()), 0, 1e-4);
             ExpectSetDown(room);
             ExpectControlsBack(room);
         }},
        // Set down from a seat that is still going round: the pet stays where and as it stood.
        {"Carousel", 0.5f, 0.55f,
         [](InteractionRoom& room) { ExpectCarried(room, "Carousel/Deck/Seat"); },
         [](InteractionRoom& room) {
             ExpectSetDown(room);
             // A second more is run with the deck still turning. A pet left attached to its seat
             // would be carried round in that time and fail both checks below.
             room.RunSeconds(1);
             EXPECT_LT(glm::distance(PetAt(room), kPetStart), 1e-3f);
             EXPECT_LT(glm::degrees(glm::angle(room.Object("CharController").transform().rotation())),
                       0.01f);
         }},
        {"Train", 1, 0.55f,
         [](InteractionRoom& room) {
             ExpectCarried(room, "Train/Seat");
             // The pet began at z = -6, so by now it is more than 11 units along from there.
             EXPECT_GT(PetAt(room).z, 5);
         },
         [](InteractionRoom& room) {
             EXPECT_LT(glm::distance(PetAt(room), kPetStart), 1e-3f);
             ExpectSetDown(room);
             ExpectControlsBack(room);
             EXPECT_FALSE(room.Get<engine::WaypointMover>("Train").enabled());
         }},
        // Speed 1: the climb ends between 1 and 1.5 s; the controls are back after 1 s.
        {"Perch", 1.05f, 0.5f,
         [](InteractionRoom& room) { EXPECT_TRUE(Joystick(room).enabled()); },
         [](InteractionRoom& room) {
             // Unlike the rides, this one leaves the pet at its destination and does not return it
             // to its start. The second half ends at 1.55 s, just past the longest climb.
             EXPECT_LT(glm::distance(PetAt(room), glm::vec3(3, 2, -6)), 1e-3f);
             EXPECT_NEAR(room.Object("CharController").transform().eulerAngles().x, 0, 1e-3);
         }},
        {"Rocket", 0.5f, 0.55f,
         [](InteractionRoom& room) {
             EXPECT_GT(room.Object("Rocket").transform().position().y, 1);
             EXPECT_EQ(CameraTarget(room), &room.Object("CamPoint").transform());
             // The tag is gone while the rocket is still in flight, not just once it has finished.
             EXPECT_EQ(room.Object("Rocket").tag, "Untagged");
         },
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Find("Rocket"), nullptr);
             EXPECT_EQ(CameraTarget(room), &room.Object("CharController").transform());
         }},
    };
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(c.object);
        InteractionRoom room(kFixture);
        room.Press(c.object);
        room.RunSeconds(c.midway);
        c.during(room);
        // The hand-over must wait for the end of the interaction: none at the midway point,
        // exactly one afterwards.
        EXPECT_EQ(room.Runs("Next"), 0);
        room.RunSeconds(c.end);
        c.after(room);
        EXPECT_EQ(room.Runs("Next"), 1);
        EXPECT_EQ(room.log.Count(engine::LogLevel::Warning), 0);
    }
}

// One row per way a drive ends; "Next" counts the hand-overs.
struct DriveCase {
    const char* name;
    const char* vehicle;
    // Joystick axis held during the drive: y of 1 drives forwards, -1 reverses.
    glm::vec2 stick;
    float seconds;
    // Runs after the stick is released and does what ends the drive. It is empty where the drive
    // is expected to have ended by itself, by reaching a volume or the garage.
    std::function<void(InteractionRoom&)> end;
    // 1 when the pet gets off in a regular way, 0 when the vehicle is destroyed under it: the
    // controls still come back, but nothing follows on.
    int handOvers;
    std::function<void(InteractionRoom&)> after;
};

void PressStop(InteractionRoom& room) {
    // The press itself is checked, so a missing or inactive stop button shows up here and not as a
    // puzzling failure in the later checks.
    EXPECT_TRUE(engine::Button::Press(room.scene(), "StopButton"));
    room.Step();
}

TEST(RideInteractionTest, DrivesHandTheJoystickToTheVehicleUntilThePetGetsOff) {
    const DriveCase cases[] = {
        {"stop button", "Car", {0, 1}, 1, PressStop, 1,
         [](InteractionRoom& room) {
             // Back where it got on, not where the car stopped; the car can be driven again.
             EXPECT_LT(glm::distance(PetAt(room), kPetStart), 1e-3f);
             EXPECT_GT(room.Object("Car").transform().position().z, 2);
             // The car keeps the tag that lets it be ridden again, whereas the kart rows expect
             // theirs to be cleared.
             EXPECT_EQ(room.Object("Car").tag, "DriveObject");
             EXPECT_TRUE(room.Get<engine::Rigidbody>("Car").IsKinematic);
             EXPECT_FALSE(room.Get<interaction_testing::CountingInteraction>("Car/Horn").enabled());
             EXPECT_FALSE(room.Object("Car/Exhaust").activeSelf());
         }},
        // The stick stays held after the ramp, so the pet walks on from where it got on.
        {"disembark volume", "Car", {0, 1}, 2.2f, [](InteractionRoom&) {}, 1,
         [](InteractionRoom& room) {
             // The pet starts at z = -6 and walks at speed 2, so staying below -3 limits its walk
             // to under 1.5 s of the 2.2 s: the first part of the push went to the car.
             EXPECT_LT(PetAt(room).z, -3);
             // At speed 3, a push of 2.2 s would cover 6.6 units, so the car must have lost the
             // stick on the way.
             EXPECT_LT(room.Object("Car").transform().position().z, 5.5f);
         }},
        {"vehicle destroyed", "Car", {0, 1}, 0.5f,
         [](InteractionRoom& room) {
             game::InteractionSteps::DestroyObject(room.Object("Car"));
             room.Step();
         },
         0,
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Find("Car"), nullptr);
             // The pet was being carried when the car was destroyed, so it has to be released
             // first or it would go with it.
             ASSERT_NE(room.Find("CharController"), nullptr);
             EXPECT_LT(glm::distance(PetAt(room), kPetStart), 1e-3f);
         }},
        // Reversing to the garage: it scores once, disappears, and the kart is retired.
        {"destination", "Kart", {0, -1}, 2.6f, [](InteractionRoom&) {}, 1,
         [](InteractionRoom& room) {
             EXPECT_TRUE(room.Get<game::ItemInteract>("Garage").Interacted());
             EXPECT_FALSE(room.Object("Garage").activeSelf());
             EXPECT_EQ(room.Object("Kart").tag, "Untagged");
             EXPECT_FALSE(room.Object("Kart/Arrow").activeSelf());
             // The kart's rider gets off near the kart, not back at the start as with the car.
             EXPECT_LT(glm::distance(PetAt(room), room.Object("Kart").transform().position()), 3);
         }},
        // Into the wall: the pet is set down beside the kart, in neither the kart nor the wall.
        {"into the wall", "Kart", {0, 1}, 2.5f, PressStop, 1,
         [](InteractionRoom& room) {
             // Unhindered, 2.5 s at speed 3 would be 7.5 units; the wall has to hold the kart
             // below 3.6.
             EXPECT_LT(room.Object("Kart").transform().position().z, 3.6f);
             EXPECT_LT(glm::distance(PetAt(room), room.Object("Kart").transform().position()), 3);
             EXPECT_EQ(room.Object("Kart").tag, "Untagged");
         }},
        {"kart destroyed", "Kart", {0, 1}, 0.5f,
         [](InteractionRoom& room) {
             game::InteractionSteps::DestroyObject(room.Object("Kart"));
             room.Step();
             // The stick is pushed for a frame after the kart has gone, so the joystick is
             // exercised at the moment when its former target no longer exists.
             room.scene().context().input.SetAxis("Joystick", glm::vec2(0, 1));
             room.Step();
         },
         0, [](InteractionRoom& room) { ASSERT_NE(room.Find("CharController"), nullptr); }},
    };
    for (const DriveCase& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionRoom room(kFixture);
        // Kept in a named string because ExpectCarried takes a plain pointer, which must stay
        // valid during the call.
        const std::string seat = std::string(c.vehicle) + "/Seat";
        room.Press(c.vehicle);
        // Gives the boarding time to finish before the stick is touched; the checks below describe
        // the state in which the vehicle may be driven.
        room.RunSeconds(0.2f);
        ExpectCarried(room, seat.c_str());
        engine::OnScreenJoystick& stick = Joystick(room);
        EXPECT_EQ(stick.VerticalTarget.Get(), &room.Object(c.vehicle).transform());
        EXPECT_FLOAT_EQ(stick.speed.y, 3);
        EXPECT_FALSE(room.Get<game::JoystickEventAnimator>("CharController").enabled());
        EXPECT_TRUE(room.Object("StopButton").activeSelf());
        EXPECT_FALSE(room.Object("JumpButton").activeSelf());
        // The vehicle must be released to physics for the drive, or the wall and the ramp could
        // not act on it as obstacles.
        EXPECT_FALSE(room.Get<engine::Rigidbody>(c.vehicle).IsKinematic);
        room.scene().context().input.SetAxis("Joystick", c.stick);
        room.RunSeconds(c.seconds);
        // The kart's wheels turn with the stick while it is driven, backwards when reversing.
        if (c.vehicle == std::string("Kart") && room.Object("StopButton").activeSelf()) {
            // The stop button tells whether the drive is still on. If it has already ended, the
            // wheels are no longer tied to the stick and the comparison is skipped.
            EXPECT_FLOAT_EQ(room.Get<engine::Animation>("Kart").State("spin")->speed, c.stick.y);
        }
        // The stick is let go before the drive is ended, so the vehicle is not being pushed while
        // the pet gets off.
        room.scene().context().input.SetAxis("Joystick", glm::vec2(0));
        room.Step();
        c.end(room);
        // The row's ending may have left the stick pushed, as the destroyed kart's does. It is
        // released again so that the pet is at rest for the checks that follow.
        room.scene().context().input.SetAxis("Joystick", glm::vec2(0));
        room.Step();
        ExpectSetDown(room);
        ExpectControlsBack(room);
        c.after(room);
        EXPECT_EQ(room.Runs("Next"), c.handOvers);
        // Pushing the stick again moves the pet, not the vehicle.
        const glm::vec3 before = PetAt(room);
        // Looked up afresh, since in two rows the vehicle no longer exists. The zero position then
        // stands in and is not compared.
        engine::GameObject* vehicle = room.Find(c.vehicle);
        const glm::vec3 parked = vehicle ? vehicle->transform().position() : glm::vec3(0);
        HoldStick(room, {0, 1}, 0.5f);
        // Half a second at speed 2 is about 1 unit; asking for 0.2 leaves room for a slow start or
        // a turn.
        EXPECT_GT(glm::distance(PetAt(room), before), 0.2f);
        if (vehicle) {
            EXPECT_LT(glm::distance(vehicle->transform().position(), parked), 1e-3f);
        }
    }
}

TEST(RideInteractionTest, ARideDestroyedUnderThePetSetsItDown) {
    InteractionRoom room(kFixture);
    room.Press("Swing");
    room.RunSeconds(0.3f);
    game::InteractionSteps::DestroyObject(room.Object("Swing"));
    // One frame must be enough to set the pet down; the position and clearance are checked before
    // more time runs.
    room.Step();
    ASSERT_NE(room.Find("CharController"), nullptr);
    EXPECT_LT(glm::distance(PetAt(room), kPetStart), 1e-3f);
    ExpectSetDown(room);
    // The controls are checked later than the body. This brings the total to 1.1 s from the press,
    // past the 1.05 s at which the Swing row expects them back.
    room.RunSeconds(0.8f);
    ExpectControlsBack(room);
}

TEST(RideInteractionTest, ARocketLaunchedTwiceFliesOnce) {
    InteractionRoom room(kFixture);
    room.Press("Rocket");
    room.RunSeconds(0.5f);
    const float height = room.Object("Rocket").transform().position().y;
    // Started directly instead of by the button, since the rocket has lost its tag by now.
    room.Get<game::Interaction>("Rocket").HandleInteraction();
    room.Step();
    // A launch that began again would drop the rocket to its starting height; it has to keep
    // climbing from where it was.
    EXPECT_GT(room.Object("Rocket").transform().position().y, height);
    room.RunSeconds(0.6f);
    EXPECT_EQ(room.Find("Rocket"), nullptr);
    // Another second is run after the rocket has gone, so a hand-over from the second launch would
    // still be counted.
    room.RunSeconds(1);
    EXPECT_EQ(room.Runs("Next"), 1);
}

TEST(RideInteractionTest, AFollowerWalksToThePetWaitsAndFinishesInThePen) {
    InteractionRoom room(kFixture);
    auto& puppy = room.Get<game::FollowYouInteraction>("Puppy");
    puppy.HandleInteraction();
    EXPECT_EQ(Bubble(room).text, "Woof!");
    room.RunSeconds(1);
    // 10 units away at 4 units a second: still walking, 4 units nearer.
    EXPECT_NEAR(room.Object("Puppy").transform().position().z, -12, 0.1);
    // The puppy has to cover 10 - 2 = 8 units, which takes 2 s at its speed. With 3 s run in all,
    // it has been waiting for about a second.
    room.RunSeconds(2);
    // The pet's height is replaced by 0, the level of the puppy, so that the distance of 2 is
    // measured along the floor.
    EXPECT_NEAR(glm::distance(room.Object("Puppy").transform().position(),
                              glm::vec3(kPetStart.x, 0, kPetStart.z)),
                2, 0.1);
    // Standing near the pet is still following; reaching the pen is what ends it.
    EXPECT_TRUE(puppy.following());
    puppy.OnTriggerEnter(room.Get<engine::Collider>("Pen"));
    room.Step();
    EXPECT_TRUE(room.Get<game::ItemInteract>("Puppy").Interacted());
    // The component has been removed, so the puppy reference taken above must not be used from
    // here on.
    EXPECT_EQ(room.Object("Puppy").GetComponent<game::FollowYouInteraction>(), nullptr);
    EXPECT_EQ(room.Runs("Next"), 1);
}

TEST(RideInteractionTest, FollowersGiveUpFarAwayOrAtTheStopVolume) {
    InteractionRoom room(kFixture);
    auto& puppy = room.Get<game::FollowYouInteraction>("Puppy");
    auto& kitten = room.Get<game::FollowYouInteraction>("Kitten");
    puppy.HandleInteraction();
    kitten.HandleInteraction();
    // The pet, not a follower, is passed to the fence, and this one contact must stop both
    // animals.
    room.Get<game::StopFollowingCollider>("Fence").OnTriggerEnter(
        room.Get<engine::Collider>("CharController"));
    EXPECT_FALSE(puppy.following());
    EXPECT_FALSE(kitten.following());
    EXPECT_EQ(Bubble(room).text, "Not there!");
    puppy.HandleInteraction();
    // No time has run, so the puppy is still near z = -16 and the pet is suddenly about 26 units
    // away. One frame must be enough for it to give up.
    room.Object("CharController").transform().SetPosition(glm::vec3(0, 0.5f, 10));
    room.Step();
    EXPECT_FALSE(puppy.following());
    EXPECT_EQ(Bubble(room).text, "Bye!");
    // Three stops happen in this test, two at the fence and one by distance, but this line may be
    // logged just once.
    EXPECT_EQ(room.log.CountContaining("StopFollowing. now follow CharController"), 1);
}

TEST(RideInteractionTest, DisableNavmeshStopsTheAgent) {
    interaction_testing::InteractionCase cases[] = {
        {"Guard", 0.1f, 1, "DisableNavmeshInteraction HandleInteraction",
         [](InteractionRoom& room) {
             auto& agent = room.Get<engine::NavMeshAgent>("Walker");
             // The agent belongs to another object than the one started, and it must be both
             // without speed and marked as stopped.
             EXPECT_FLOAT_EQ(agent.Speed, 0);
             EXPECT_TRUE(agent.isStopped());
         }},
    };
    interaction_testing::RunInteractionCases(kFixture, cases);
}

TEST(RideInteractionTest, ThePutBackPointIsClearOfWallsAndAboveTheFloor) {
    InteractionRoom room(kFixture);
    const engine::GameObject& pet = room.Object("CharController");
    struct Case {
        const char* name;
        glm::vec3 wanted;
        // Whether the wanted point is good enough to be returned unchanged.
        bool kept;
    };
    const Case cases[] = {
        {"open floor", {-2, 0.5f, -2}, true},
        {"inside the wall", {8, 0.5f, 4}, false},
        {"under the floor", {-2, -3, -2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 point = game::SafePutBack::PointNear(room.scene(), pet, c.wanted);
        // Exact comparison: a point that is already clear must come back untouched, and one that
        // is blocked must come back different.
        EXPECT_EQ(point == c.wanted, c.kept);
        EXPECT_TRUE(game::SafePutBack::IsClear(room.scene(), pet, point));
        EXPECT_GT(point.y, 0.4f);
        // Height is left out of the distance, so the point under the floor may be lifted as far as
        // needed while still staying within 3.5 units sideways.
        EXPECT_LT(glm::distance(glm::vec2(point.x, point.z), glm::vec2(c.wanted.x, c.wanted.z)),
                  3.5f);
    }
}

}  // namespace

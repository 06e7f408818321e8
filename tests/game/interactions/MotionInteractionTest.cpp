/*
 * Runs the motion interactions of the Motion.json room and checks what they leave behind:
 * positions, scales, tags, physics flags, camera target and log lines. The first test is a table
 * whose rows give an object, a running time, the expected hand-over count, a log text and a check,
 * all passed to RunInteractionCases. The other tests build their own InteractionRoom and drive it
 * by hand, mixing calls on components with Step or RunSeconds, because they need a second start, a
 * missing object or direct trigger calls.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/motion/ExplosionPiece.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/interactions/RandomForceCollision.h"
#include "game/interactions/RandomForceInteraction.h"
#include "game/interactions/TriggerEnable.h"
#include "tests/game/interactions/InteractionRoom.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace {

using interaction_testing::InteractionRoom;

// The angle of a quaternion gives the size of a turn but not its axis, so a check that cares about
// direction has to look at the Euler angles as well, as the Cupboard row does.
float DegreesTurned(const engine::Transform& t) {
    return glm::degrees(glm::angle(t.localRotation()));
}

// Counts over the whole scene, so pieces are found wherever they are parented.
size_t Shards(InteractionRoom& room) {
    return room.scene().FindObjectsOfType<engine::ExplosionPiece>(true).size();
}

// Each motion interaction started once from its object and run for its time; "Next" counts the
// hand-overs, and the check looks at what moved.
TEST(MotionInteractionTest, EachInteractionActsAndHandsOver) {
    const interaction_testing::InteractionCase cases[] = {
        // Speed 1 arrives within 1 to 1.5 s, at the table's x and z but at its own height.
        {"Runner", 1.6f, 1, "Start Move",
         [](InteractionRoom& room) {
             const glm::vec3 p = room.Object("Runner").transform().position();
             EXPECT_NEAR(p.x, 4, 1e-3);
             EXPECT_NEAR(p.y, 0, 1e-3);
             EXPECT_EQ(room.log.CountContaining("DeactivateOnArrival"), 1);
             // A null result means the interaction has removed itself, so the object cannot be
             // started again.
             EXPECT_EQ(room.Object("Runner").GetComponent<game::Interaction>(), nullptr);
         }},
        {"Tourist", 1.3f, 1, "MoveToPointInteraction HandleInteraction",
         [](InteractionRoom& room) {
             const glm::vec3 p = room.Object("Tourist").transform().position();
             EXPECT_NEAR(p.x, 4, 1e-3);
             EXPECT_NEAR(p.z, 4, 1e-3);
         }},
        {"Chair", 0.3f, 1, "FreezePositionRotation",
         [](InteractionRoom& room) {
             EXPECT_TRUE(room.Object("Chair/Scuff").activeSelf());
             auto& body = room.Get<engine::Rigidbody>("Chair");
             EXPECT_FALSE(body.IsKinematic);
             // The chair can be displaced by physics because its body is not kinematic; the
             // constraint bits, all six low ones set, must be in place by the end of the run.
             EXPECT_GT(room.Object("Chair").transform().position().z, 0.01f);
             EXPECT_EQ(body.Constraints.bits, 0x3f);
         }},
        {"Kicker", 0.1f, 1, "",
         [](InteractionRoom& room) {
             EXPECT_GT(room.Get<engine::Rigidbody>("Ball").velocity().z, 1);
             const glm::vec3 d =
                 room.Get<game::RandomForceInteraction>("Kicker").GeneralForceDirection;
             // The random part may shift z by up to 0.1, so 4.9 to 5.1 passes; the extra 1e-5
             // absorbs float rounding at the two ends.
             EXPECT_NEAR(d.z, 5, 0.1 + 1e-5);
             // One changed component is enough here. The field is read after the run, so the
             // randomised direction has to be written back to it.
             EXPECT_NE(d, glm::vec3(0, 0, 5));
         }},
        {"Mushroom", 0.3f, 1, "ScaleInteraction HandleInteraction",
         [](InteractionRoom& room) {
             // Exact equality, not a tolerance: the scaling must land on its target of 2 instead
             // of stopping a fraction short on the last frame.
             EXPECT_EQ(room.Object("Mushroom").transform().localScale(), glm::vec3(2));
             EXPECT_EQ(room.Object("Toadstool").transform().localScale(), glm::vec3(2));
             EXPECT_TRUE(room.Get<engine::MeshRenderer>("Mushroom").enabled());
             EXPECT_EQ(room.Object("Mushroom").GetComponent<game::Interaction>(), nullptr);
         }},
        {"Cupboard", 0.3f, 1, "OpenDoorInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_NEAR(DegreesTurned(room.Object("Cupboard/Door").transform()), 60, 0.01);
             // The total angle alone would also accept -60 degrees or a turn about another axis;
             // the y angle pins both.
             EXPECT_NEAR(room.Object("Cupboard/Door").transform().localEulerAngles().y, 60, 0.01);
             EXPECT_EQ(room.Object("Cupboard").tag, "Untagged");
         }},
        {"Trampoline", 0.1f, 0, "JumpInteraction HandleInteraction", {}},
        {"Owl", 0.1f, 1, "LookAtInteraction",
         [](InteractionRoom& room) {
             const engine::Transform& owl = room.Object("Owl").transform();
             // A dot product of unit vectors above 0.999 allows an error of about 2.5 degrees.
             EXPECT_GT(glm::dot(owl.forward(), glm::normalize(glm::vec3(5, 2, 5))), 0.999f);
         }},
        {"Parcel", 0.1f, 1, "ReParentInteraction HandleInteraction",
         [](InteractionRoom& room) {
             // The box is looked up by its path under the shelf, and a zero local position puts it
             // exactly on its parent's origin.
             engine::Transform& box = room.Object("Shelf/Box").transform();
             EXPECT_EQ(box.localPosition(), glm::vec3(0));
             EXPECT_FALSE(room.Get<engine::Rigidbody>("Shelf/Box").IsKinematic);
         }},
        {"Pantry", 0.1f, 1, "PhysicsKinematicInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_FALSE(room.Get<engine::Rigidbody>("Jar").IsKinematic);
             // The camera is checked twice: at 0.1 s it still shows the jar's viewpoint, and 0.2 s
             // later it must have returned to the pet. Running longer before the first check would
             // miss the visit.
             EXPECT_EQ(CameraTarget(room), &room.Object("CamPoint").transform());
             room.RunSeconds(0.2f);
             EXPECT_EQ(CameraTarget(room), &room.Object("CharController").transform());
             EXPECT_LT(room.Object("Jar").transform().position().y, 3);
         }},
        // Three dominoes of 0.1 s: the controls come back after 0.3 s, each tipped 25 degrees.
        {"Dominoes", 0.35f, 1, "DominoObjectInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_EQ(room.log.CountContaining("rotate"), 3);
             for (const char* domino : {"Dominoes/A", "Dominoes/B", "Dominoes/C"})
                 EXPECT_NEAR(DegreesTurned(room.Object(domino).transform()), 25, 0.01) << domino;
             EXPECT_TRUE(room.Object("Move_Turn_Joystick").activeSelf());
             EXPECT_TRUE(room.Object("JumpButton").activeSelf());
             EXPECT_EQ(room.Object("Dominoes").GetComponent<game::Interaction>(), nullptr);
         }},
        {"Lookout", 0.3f, 1, "MoveCameraInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_EQ(CameraTarget(room), &room.Object("CharController").transform());
         }},
        // The material is shared: every renderer with it changes.
        {"Pond", 0.3f, 1, "",
         [](InteractionRoom& room) {
             for (const char* water : {"Pond", "Lake"})
                 EXPECT_FLOAT_EQ(
                     *room.Get<engine::MeshRenderer>(water).material().GetFloat("_Cloud"), 1)
                     << water;
         }},
        {"RainDance", 0.1f, 0, "",
         [](InteractionRoom& room) {
             EXPECT_TRUE(room.Object("Rain").activeSelf());
             EXPECT_FLOAT_EQ(engine::Camera::Main(room.scene())->backgroundColor.b, 0.3f);
         }},
        // The vase breaks into shards, and none is left once their lifetime is over.
        {"Vase", 0.2f, 1, "ExploderInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_FALSE(room.Object("Vase/Body").activeSelf());
             // The count is taken at 0.2 s, while the shards still live, and again at 0.7 s.
             // Lengthening the row's running time could let them expire before the first count.
             EXPECT_EQ(Shards(room), 4u);
             room.RunSeconds(0.5f);
             EXPECT_EQ(Shards(room), 0u);
         }},
    };
    interaction_testing::RunInteractionCases("Motion.json", cases);
}

// A second start while the first still runs turns the door a further 60 degrees, and each start
// hands over on its own.
TEST(MotionInteractionTest, TurningTwiceAddsUp) {
    InteractionRoom room("Motion.json");
    auto& turn = room.Get<game::Interaction>("Cupboard");
    turn.HandleInteraction();
    room.RunSeconds(0.1f);
    // This start comes 0.1 s into the first turn. The two turns must add, 60 + 60 = 120; one that
    // restarted from the closed position would end at 60.
    turn.HandleInteraction();
    room.RunSeconds(0.4f);
    EXPECT_NEAR(DegreesTurned(room.Object("Cupboard/Door").transform()), 120, 0.01);
    EXPECT_EQ(room.Runs("Next"), 2);
}

// A domino knocked away before its turn leaves a gap: the row stops there, and the pet still
// gets its controls back.
TEST(MotionInteractionTest, DominoRowStopsAtAGap) {
    InteractionRoom room("Motion.json");
    room.scene().Destroy(room.Object("Dominoes/B"));
    // A frame runs between the destruction and the start, so the row begins with B already
    // missing.
    room.Step();
    room.Get<game::Interaction>("Dominoes").HandleInteraction();
    // No frame has run since the start, so the controls must be taken away inside
    // HandleInteraction itself.
    EXPECT_FALSE(room.Object("Move_Turn_Joystick").activeSelf());
    room.RunSeconds(0.4f);
    EXPECT_NEAR(DegreesTurned(room.Object("Dominoes/A").transform()), 25, 0.01);
    // C is intact but must stay upright: the gap ends the row, it is not skipped over.
    EXPECT_NEAR(DegreesTurned(room.Object("Dominoes/C").transform()), 0, 0.01);
    EXPECT_TRUE(room.Object("Move_Turn_Joystick").activeSelf());
    EXPECT_TRUE(room.Object("JumpButton").activeSelf());
    EXPECT_EQ(room.log.Count(engine::LogLevel::Warning), 1);
}

// The contact components: a kicker kicks only what carries its tag, a pop-in grows back to its
// own size, and the inside/outside switch goes back at the first leave.
TEST(MotionInteractionTest, ContactComponentsReactByThemselves) {
    InteractionRoom room("Motion.json");
    // Read before any time is run: the pop-in must already have shrunk the object when the room is
    // ready.
    EXPECT_EQ(room.Object("Popper").transform().localScale(), glm::vec3(0.1f));
    room.RunSeconds(0.4f);
    EXPECT_EQ(room.Object("Popper").transform().localScale(), glm::vec3(2));

    room.RunSeconds(1.5f);
    // At least one, because the pebble may touch the kickboard more than once in this time.
    EXPECT_GE(room.log.CountContaining("RandomForceCollision Pebble"), 1);
    EXPECT_NE(room.Get<game::RandomForceCollision>("Kickboard").GeneralForceDirection,
              glm::vec3(0, 3, 0));

    auto& porch = room.Get<game::TriggerEnable>("Porch");
    EXPECT_TRUE(room.Object("Porch/Outside").activeSelf());
    EXPECT_FALSE(room.Object("Porch/Inside").activeSelf());
    auto& pet = room.Get<engine::Collider>("CharController");
    auto& friendCollider = room.Get<engine::Collider>("Friend");
    // The trigger methods are called directly, so the order of contacts does not depend on
    // physics. Two colliders enter and one leaves; the switch goes back although the friend never
    // left, so the occupants are not counted.
    porch.OnTriggerEnter(pet);
    porch.OnTriggerEnter(friendCollider);
    EXPECT_TRUE(room.Object("Porch/Inside").activeSelf());
    porch.OnTriggerExit(pet);
    EXPECT_FALSE(room.Object("Porch/Inside").activeSelf());
    EXPECT_TRUE(room.Object("Porch/Outside").activeSelf());
}

}  // namespace

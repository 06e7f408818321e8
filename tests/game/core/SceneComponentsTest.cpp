/*
 * Checks small scene components on their own: timed popups, objects removed on load, the resume
 * button, waypoint arrows, upright labels and level jumps. Each test builds a Farm place whose
 * document holds just the objects it needs, steps frames and reads the scene back.
 */
#include "engine/ui/Button.h"
#include "game/core/LevelJump.h"
#include "tests/game/core/PlaceFixture.h"

namespace {

using place_testing::Place;
using place_testing::PlaceDocument;

class SceneComponentsTest : public place_testing::FreshProcess {};

TEST_F(SceneComponentsTest, PopupsHideThemselvesAndEditorObjectsGo) {
    // The popup names no duration, so the test relies on the component's default, which must lie
    // between 1.9 and 2.1 seconds.
    Place place("Farm", PlaceDocument({
                            {{"name", "Popup"}, {"components", {{{"type", "HideAfterSeconds"}}}}},
                            {{"name", "EditorOnly"}, {"components", {{{"type", "DestroyOnLoad"}}}}},
                        }));
    // Checked before any further step: the object must already be gone once the place has been
    // built.
    EXPECT_EQ(place.scene().FindByPath("EditorOnly"), nullptr);
    place.RunSeconds(1.9f);
    EXPECT_TRUE(place.Object("Popup").activeSelf());
    place.RunSeconds(0.2f);
    EXPECT_FALSE(place.Object("Popup").activeSelf());
    // Showing the popup again starts a new full count. Without that it would stay open, or close
    // too early, after its first use.
    place.Object("Popup").SetActive(true);
    place.RunSeconds(2.1f);
    EXPECT_FALSE(place.Object("Popup").activeSelf()) << "hides again each time it is shown";
}

TEST_F(SceneComponentsTest, TheResumeButtonClosesTheUnlockPanelAndRunsTime) {
    // The button's onClick entry names a target object and an operation, and both components sit
    // on the same object. The press therefore reaches ResumeButton by way of the operation's name.
    Place place(
        "Farm",
        PlaceDocument({{{"name", "Resume"},
                        {"components",
                         {{{"type", "ResumeButton"}, {"LevelUnlockedPanel", "UI/Unlocked"}},
                          {{"type", "Button"},
                           {"onClick", {{{"target", "Resume"}, {"operation", "Resume"}}}}}}}}}));
    // The panel is opened and time stopped by hand, the state a player would be in when the button
    // matters.
    place.Object("UI/Unlocked").SetActive(true);
    place.game().StopTime();
    EXPECT_TRUE(engine::Button::Press(place.scene(), "Resume"));
    place.Step();
    EXPECT_FALSE(place.Object("UI/Unlocked").activeSelf());
    EXPECT_FLOAT_EQ(place.runtime().time().timeScale(), 1);
}

TEST_F(SceneComponentsTest, WaypointArrowsPointAndLabelsStayUpright) {
    // The goal lies along the x axis from the arrow, and the label starts turned by 45 degrees, so
    // both components have to change something to pass.
    Place place(
        "Farm",
        PlaceDocument({
            {{"name", "Goal"}, {"position", {10, 0, 0}}},
            {{"name", "Arrow"},
             {"components", {{{"type", "WaypointArrow"}, {"Waypoint", "Goal"}}}}},
            {{"name", "Label"}, {"rotation", {0, 45, 0}}, {"components", {{{"type", "Lookup"}}}}},
        }));
    place.Step(2);
    // The forward direction has length 1, so an x of 1 leaves nothing for the other axes: the
    // arrow points straight at the goal.
    EXPECT_NEAR(place.Object("Arrow").transform().forward().x, 1, 1e-4);
    EXPECT_NEAR(place.Object("Label").transform().eulerAngles().y, 0, 1e-4);
}

TEST_F(SceneComponentsTest, ALevelJumpLoadsItsSceneWhenAnythingEnters) {
    // The ball sits inside the trigger from the start and has gravity off, so it does not fall out
    // before the contact is seen. It is a plain body and not the pet, which shows that the jump
    // does not ask who enters.
    Place place("Farm", PlaceDocument({{{"name", "Portal"},
                                        {"components",
                                         {{{"type", "BoxCollider"}, {"IsTrigger", true}},
                                          {{"type", "LevelJump"}, {"levelName", "TestPlace"}}}}},
                                       {{"name", "Ball"},
                                        {"position", {0, 0, 0}},
                                        {"components",
                                         {{{"type", "Rigidbody"}, {"UseGravity", false}},
                                          {{"type", "SphereCollider"}, {"Radius", 0.3}}}}}}));
    // Leaves a few frames for the physics contact, the jump and the scene change to follow one
    // another.
    place.Step(3);
    EXPECT_EQ(place.scene().name(), "TestPlace");
}

}  // namespace

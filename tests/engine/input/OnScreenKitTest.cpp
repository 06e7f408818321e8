/*
 * Tests the on-screen joystick and button through the input they share: scripted axes and buttons,
 * keys, touches and the mouse. Each control test sets input on the harness's runtime, steps the
 * scene so that the components read it, then checks the control's state and its effect on a target
 * object. Input that is set stays in force over later steps until the test changes it. The last
 * test drives an Input without a scene and so ends its frames by hand.
 */
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenJoystick.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::SceneHarness;

/// Records the messages its object receives.
class MessageLog : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MessageLog";
    std::vector<std::string> received;
    void Jump() { received.push_back("Jump"); }
    void Land() { received.push_back("Land"); }
    static void Describe(engine::TypeBuilder& b) {
        b.Operation("Jump", &MessageLog::Jump).Operation("Land", &MessageLog::Land);
    }
};

// Leaves the game out and registers MessageLog, which the button scene names as a component type.
SceneHarness::Options WithLog() {
    SceneHarness::Options options;
    options.installGame = false;
    options.registerTypes = [](engine::ComponentRegistry& r) { r.Register<MessageLog>(); };
    return options;
}

constexpr const char* kJoystickScene = R"({"objects": [
    {"name": "Pet"},
    {"name": "Move_Turn_Joystick", "components": [{"type": "OnScreenJoystick",
        "speed": [90, 2], "HorizontalTarget": "Pet", "VerticalTarget": "Pet",
        "ScreenRect": [0, 0, 200, 200], "Radius": 50}]}
]})";

TEST(OnScreenJoystickTest, ScriptedAxisMovesAndTurnsWithTheConfiguredSpeeds) {
    SceneHarness h(kJoystickScene, WithLog());
    auto& joystick = h.Get<engine::OnScreenJoystick>("Move_Turn_Joystick");
    std::vector<std::string> events;
    // The handler runs long after this lambda has returned, so it copies e; events is captured by
    // reference and outlives the steps that fill it.
    auto record = [&](engine::JoystickEvent e) {
        joystick.Subscribe(joystick, e, [&events, e](engine::OnScreenJoystick&, glm::vec2) {
            events.push_back(e == engine::JoystickEvent::MoveStart ? "start"
                             : e == engine::JoystickEvent::Move    ? "move"
                                                                   : "end");
        });
    };
    record(engine::JoystickEvent::MoveStart);
    record(engine::JoystickEvent::MoveEnd);

    // Forward for one second: 2 units along +Z.
    h.runtime().input().SetAxis(engine::Input::kJoystickAxis, {0, 1});
    // The second speed value, 2, drives the vertical axis: 2 units a second for one second.
    h.RunSeconds(1);
    EXPECT_NEAR(h.Object("Pet").transform().position().z, 2.0f, 1e-3f);
    EXPECT_TRUE(joystick.moving());
    // Turn right for one second: 90 degrees of yaw.
    h.runtime().input().SetAxis(engine::Input::kJoystickAxis, {1, 0});
    // The first speed value, 90, is the turning rate in degrees a second for the horizontal axis.
    h.RunSeconds(1);
    EXPECT_NEAR(h.Object("Pet").transform().eulerAngles().y, 90.0f, 0.05f);
    h.runtime().input().SetAxis(engine::Input::kJoystickAxis, {0, 0});
    h.Step();
    EXPECT_FALSE(joystick.moving());
    // Going straight from forward to right never lets the axis rest, so both drives count as one
    // move with a single start and end.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST(OnScreenJoystickTest, DeadZoneKeyboardAndDragAllSteer) {
    SceneHarness h(kJoystickScene, WithLog());
    engine::Input& input = h.runtime().input();
    auto& joystick = h.Get<engine::OnScreenJoystick>("Move_Turn_Joystick");

    // The axis is only about 0.07 long, which falls inside the dead zone.
    input.SetAxis(engine::Input::kJoystickAxis, {0.05f, 0.05f});
    h.Step();
    EXPECT_FALSE(joystick.moving());
    // Centre the scripted axis again so that the key alone steers in the next step.
    input.SetAxis(engine::Input::kJoystickAxis, {0, 0});

    input.SetKey(engine::Key::W, true);
    h.Step();
    EXPECT_EQ(joystick.axis(), glm::vec2(0, 1));
    input.SetKey(engine::Key::W, false);

    // This is the centre of the 200 by 200 ScreenRect.
    input.BeginTouch(3, {100, 100});
    h.Step();
    // The offset from the start is (-25, 100), about 103 long against a Radius of 50. Cutting it
    // to full length keeps the ratio -25 / 100 = -0.25.
    input.MoveTouch(3, {75, 200});
    h.Step();
    // A drag beyond the radius gives a full-length axis in the drag's direction.
    EXPECT_NEAR(glm::length(joystick.axis()), 1.0f, 1e-5f);
    EXPECT_NEAR(joystick.axis().x / joystick.axis().y, -0.25f, 1e-5f);
    input.EndTouch(3, {75, 200});
    h.Step();
    EXPECT_FALSE(joystick.moving());
}

TEST(OnScreenJoystickTest, SwitchedOffItEndsTheMoveAndStaysStill) {
    SceneHarness h(kJoystickScene, WithLog());
    auto& joystick = h.Get<engine::OnScreenJoystick>("Move_Turn_Joystick");
    h.runtime().input().SetAxis(engine::Input::kJoystickAxis, {0, 1});
    h.Step();
    // The axis still points forward, so any further movement of the pet would show that the switch
    // was ignored.
    joystick.activated = false;
    float z = h.Object("Pet").transform().position().z;
    h.Step(10);
    EXPECT_FALSE(joystick.moving());
    EXPECT_EQ(h.Object("Pet").transform().position().z, z);
}

TEST(OnScreenButtonTest, PressAndReleaseSendTheConfiguredMessages) {
    SceneHarness h(R"({"objects": [
        {"name": "CharController", "components": [{"type": "MessageLog"}]},
        {"name": "JumpButton", "components": [{"type": "OnScreenButton",
            "Target": "CharController", "PressMessage": "Jump", "ReleaseMessage": "Land",
            "Key": "space", "ScreenRect": [1000, 0, 100, 100]}]}
    ]})",
                   WithLog());
    engine::Input& input = h.runtime().input();
    auto& log = h.Get<MessageLog>("CharController");
    // One way of working the button: true presses it and false lets it go. All three ways must
    // give the same messages.
    struct Case {
        std::function<void(bool)> drive;
    };
    std::vector<Case> cases = {
        {[&](bool down) { input.SetButton("JumpButton", down); }},
        {[&](bool down) { input.SetKey(engine::Key::Space, down); }},
        {[&](bool down) {
            // The point lies in the middle of the button's ScreenRect, which spans 1000 to 1100
            // across and 0 to 100 up.
            if (down)
                input.BeginTouch(1, {1050, 50});
            else
                input.EndTouch(1, {1050, 50});
        }},
    };
    for (const Case& c : cases) {
        log.received.clear();
        c.drive(true);
        // Holding for three steps must send Jump once, not once a step.
        h.Step(3);
        EXPECT_EQ(log.received, std::vector<std::string>{"Jump"});
        EXPECT_TRUE(h.Get<engine::OnScreenButton>("JumpButton").isPressed());
        c.drive(false);
        h.Step();
        EXPECT_EQ(log.received, (std::vector<std::string>{"Jump", "Land"}));
    }
}

TEST(InputTest, MousePlaysAsATouch) {
    engine::Input input;
    input.SetMouseButton(true, {10, 20});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, engine::Input::kMouseFingerId);
    // Closes the frame in which the touch began, so that the next position reads as a move: 15 -
    // 10 = 5 across.
    input.EndFrame();
    input.SetMousePosition({15, 20});
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(5, 0));
    input.SetMouseButton(false, {15, 20});
    input.EndFrame();
    EXPECT_EQ(input.touchCount(), 0);
    // The position outlasts the touch, as a mouse still has a place with no button down.
    EXPECT_EQ(input.mousePosition(), glm::vec2(15, 20));
}

}  // namespace

/*
 * Feeds simulated touches and joystick input to the pet's camera rig and checks which camera is in
 * charge, how far the orbit may go and what the follow camera looks at. Most tests add the rig to
 * the shared pet floor through Build, then give input and step frames before they read the
 * cameras. The last test cycles three plain cameras on the same floor without the rig.
 */
#include "engine/camera/FollowCamera.h"
#include "game/pet/CameraSwitch.h"
#include "game/pet/DragMouseOrbit.h"
#include "game/pet/ICCameraController.h"
#include "tests/game/pet/PetFloor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pet_testing::Box;
using pet_testing::PetTest;

// Extra must be a JSON array, since iterating a JSON object would append its member values instead
// of the object.
nlohmann::json CameraRig(const nlohmann::json& extra = nlohmann::json::array()) {
    nlohmann::json objects = {
        {{"name", "Multipurpose Camera Rig"},
         {"position", {0, 2, -4}},
         {"components",
          {{{"type", "FollowCamera"}, {"target", "CharController"}},
           {{"type", "DragMouseOrbit"}}}}},
        {{"name", "CameraControl"}, {"components", {{{"type", "ICCameraController"}}}}}};
    for (const auto& e : extra) objects.push_back(e);
    return objects;
}

class CameraTest : public PetTest {
protected:
    engine::FollowCamera& Follow() {
        return h().Get<engine::FollowCamera>("Multipurpose Camera Rig");
    }
    game::DragMouseOrbit& Orbit() {
        return h().Get<game::DragMouseOrbit>("Multipurpose Camera Rig");
    }
    // False when both cameras are on or both are off, so a false result alone does not prove that
    // the follow camera has control.
    bool Orbiting() { return Orbit().enabled() && !Follow().enabled(); }
    /// A finger goes down at a point and drags sideways over some frames.
    void Drag(int finger, glm::vec2 from, glm::vec2 step, int frames) {
        input().BeginTouch(finger, from);
        h().Step();
        // Positions count from the start point, so the finger ends at from + step * frames, 640 +
        // 10 * 5 = 690 in the first test. It stays down until the caller ends the touch.
        for (int i = 1; i <= frames; ++i) {
            input().MoveTouch(finger, from + step * static_cast<float>(i));
            h().Step();
        }
    }
};

TEST_F(CameraTest, ADragInTheMiddleTakesTheOrbitCameraAndTheJoystickGivesItBack) {
    Build(CameraRig());
    EXPECT_FALSE(Orbiting());
    EXPECT_FALSE(Orbit().enabled());
    Drag(1, {640, 360}, {10, 0}, 5);
    EXPECT_TRUE(Orbiting());
    input().EndTouch(1, {690, 360});
    h().Step();
    const float yaw = Orbit().rotationYAxis;
    EXPECT_NE(yaw, 0);
    Steer({0, 1});
    h().Step();
    EXPECT_TRUE(Follow().enabled());
    EXPECT_FALSE(Orbit().enabled());
}

TEST_F(CameraTest, OnlyADragInsideTheBandSwitches) {
    struct Case {
        float share;
        bool orbits;
    };
    // The shares put the finger at x = 256, 640 and 1024 of 1280. The drag runs along y, so the
    // finger keeps its share all the way.
    for (Case c : std::vector<Case>{{0.2f, false}, {0.5f, true}, {0.8f, false}}) {
        SCOPED_TRACE(c.share);
        Reset();
        Build(CameraRig());
        Drag(1, {1280 * c.share, 360}, {0, 5}, 3);
        EXPECT_EQ(Orbiting(), c.orbits);
    }
}

TEST_F(CameraTest, TwoFingersDoNotTurnTheOrbitAndPitchStaysInItsLimits) {
    Build(CameraRig());
    Orbit().SetEnabled(true);
    h().Step();
    const float yaw = Orbit().rotationYAxis;
    input().BeginTouch(1, {600, 300});
    input().BeginTouch(2, {700, 300});
    h().Step();
    input().MoveTouch(1, {650, 300});
    input().MoveTouch(2, {750, 300});
    h().Step();
    EXPECT_EQ(Orbit().rotationYAxis, yaw);
    input().EndTouch(2, {750, 300});
    h().Step();
    for (int i = 1; i < 30; ++i) {
        // Finger 1 ends 29 * 200 = 5800 pixels from its start, so the pitch is pressed against a
        // limit. A growing y lowers it, hence -20 and not 80 at the end.
        input().MoveTouch(1, {650, 300 + 200.0f * i});
        h().Step();
        EXPECT_GE(Orbit().rotationXAxis, -20);
        EXPECT_LE(Orbit().rotationXAxis, 80);
    }
    EXPECT_FLOAT_EQ(Orbit().rotationXAxis, -20);
}

TEST_F(CameraTest, AWallBetweenThePetAndTheCameraPullsTheOrbitIn) {
    // The wall is 0.2 deep around z = -2, so its face toward the pet lies at -1.9; a camera z
    // above that is on the pet's side.
    Build(CameraRig(nlohmann::json::array({Box("Wall", {0, 1, -2}, {6, 6, 0.2f})})));
    Orbit().SetEnabled(true);
    h().Step(2);  // the line is drawn to where the camera was the frame before
    // In front of the wall's near face, and it stays there.
    EXPECT_LT(Orbit().distance, 5);
    const float pulledIn = Orbit().distance;
    EXPECT_GT(h().Object("Multipurpose Camera Rig").transform().position().z, -1.9f);
    h().Step(10);
    EXPECT_FLOAT_EQ(Orbit().distance, pulledIn);
}

TEST_F(CameraTest, ClampAngleWrapsOnceAndClamps) {
    struct Case {
        float angle, expected;
    };
    // -370 + 360 = -10 and 370 - 360 = 10 show the wrap; 100 and -30 are cut to the limits 80 and
    // -20.
    for (Case c : std::vector<Case>{{-370, -10}, {370, 10}, {100, 80}, {-30, -20}, {45, 45}})
        EXPECT_FLOAT_EQ(game::DragMouseOrbit::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;
}

TEST_F(CameraTest, FocusPointsTheFollowCameraAwayAndReturnBringsItBack) {
    Build(CameraRig(nlohmann::json::array({Box("Telly", {3, 0.5f, 3}, {1, 1, 1})})));
    Drag(1, {640, 360}, {10, 0}, 2);
    ASSERT_TRUE(Orbiting());
    input().EndTouch(1, {660, 360});
    h().Step();
    game::ICCameraController::FocusCamera(h().scene(), h().Object("Telly").transform());
    // No frame runs between the call and these checks, so FocusCamera itself has to change the
    // target and end the orbit.
    EXPECT_EQ(Follow().target.Get(), &h().Object("Telly").transform());
    EXPECT_FALSE(Orbiting());
    game::ICCameraController::ReturnCamera(h().scene());
    EXPECT_EQ(Follow().target.Get(), &h().Object("CharController").transform());
}

TEST_F(CameraTest, NextCamCyclesThroughTheCameras) {
    nlohmann::json cams = nlohmann::json::array();
    for (const char* name : {"CamA", "CamB", "CamC"})
        cams.push_back({{"name", name}, {"components", {{{"type", "VirtualCamera"}}}}});
    cams.push_back(
        {{"name", "Switch"},
         {"components", {{{"type", "CameraSwitch"}, {"cams", {"CamA", "CamB", "CamC"}}}}}});
    Build(cams);
    // Joins the names of all active cameras, so one comparison also catches two live at once, as
    // CamACamB, or none.
    auto live = [&] {
        std::string names;
        for (const char* name : {"CamA", "CamB", "CamC"})
            if (h().Object(name).activeSelf()) names += name;
        return names;
    };
    EXPECT_EQ(live(), "CamA");
    auto& cameraSwitch = h().Get<game::CameraSwitch>("Switch");
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        cameraSwitch.NextCam();
        h().Step();
        seen.push_back(live());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"CamB", "CamC", "CamA"}));
}

}  // namespace

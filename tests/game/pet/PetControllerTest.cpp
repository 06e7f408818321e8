/*
 * Checks the pet's body on the test floor: standing, walking, jumping, punching, and how it meets
 * walls, steps and drops. Input goes through the on-screen joystick and buttons, so each test
 * covers the way from input through the controller to position and animation. Tolerances allow for
 * the small gap that contact leaves, except in the last test, which compares exactly.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/pet/JoystickEventAnimator.h"
#include "game/pet/RigidbodyFPSController.h"
#include "tests/game/pet/PetFloor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using pet_testing::Box;
using pet_testing::PetAnimator;
using pet_testing::PetTest;


TEST_F(PetTest, TheDefaultPetStandsOnTheFloor) {
    Build();
    EXPECT_TRUE(h().Object("CharController/Sammy").activeSelf());
    EXPECT_FALSE(h().Object("CharController/Rex").activeSelf());
    EXPECT_NEAR(PetPosition().y, 0, 0.03f);
    h().RunSeconds(2);
    EXPECT_NEAR(PetPosition().y, 0, 0.03f);
    EXPECT_TRUE(h().Get<game::RigidbodyFPSController>("CharController").canJump);
}

TEST_F(PetTest, TheJoystickWalksThePetAtItsSpeedAndDrivesTheAnimation) {
    Build();
    Steer({0, 1});
    h().RunSeconds(1);
    // The floor's default joystick speed is 3, so a full push for one second covers 3 units along
    // z.
    EXPECT_NEAR(PetPosition().z, 3, 0.08f);
    EXPECT_NEAR(PetPosition().x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(PetAnimator(h()).GetFloat("move_speed"), 1);
    EXPECT_TRUE(PetAnimator(h()).GetCurrentStateInfo().IsName("walk"));
    Steer({0, 0});
    h().Step(2);
    EXPECT_FLOAT_EQ(PetAnimator(h()).GetFloat("move_speed"), 0);
}

TEST_F(PetTest, AJumpReachesItsHeightLandsAndCannotBeRepeatedInTheAir) {
    Build();
    auto& controller = h().Get<game::RigidbodyFPSController>("CharController");
    // 6.3246 is the square root of 40, the launch speed that peaks at 2 units under a gravity of
    // 10; the measured height below must agree.
    EXPECT_NEAR(controller.JumpSpeed(), 6.3246f, 1e-3f);
    Press("JumpButton");
    float highest = 0;
    bool pressedAgain = false;
    for (int frame = 0; frame < 100; ++frame) {
        if (frame == 20 && !pressedAgain) {
            pressedAgain = true;
            Press("JumpButton");  // in the air: no second jump
        }
        h().Step();
        highest = std::max(highest, PetPosition().y);
    }
    EXPECT_NEAR(highest, 2, 0.1f);
    EXPECT_NEAR(PetPosition().y, 0, 0.03f);
    EXPECT_TRUE(controller.canJump);
    EXPECT_FALSE(PetAnimator(h()).GetBool("jumping"));
}

TEST_F(PetTest, TheHitReachesFurtherForAQuarterSecond) {
    Build();
    auto& capsule = h().Get<engine::CapsuleCollider>("CharController");
    Press("PunchButton");
    // Press has already run one frame, so the longer capsule is in place here. The 0.3 seconds
    // below run just past its quarter second, after which height and centre must both be back.
    EXPECT_FLOAT_EQ(capsule.Height, 1.25f);
    h().Step();
    EXPECT_TRUE(PetAnimator(h()).GetCurrentStateInfo().IsName("punch"));
    h().RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(capsule.Height, 1);
    EXPECT_EQ(capsule.Center, glm::vec3(0, 0.5f, 0));
}

TEST_F(PetTest, AFastPetStopsAtAThinWall) {
    // At 60 units per second even a hundredth of a second covers 0.6, twelve times the wall's
    // depth. The upper bound shows that the pet stayed in front, the lower one that it got there.
    Build(nlohmann::json::array({Box("Wall", {0, 1, 3}, {6, 2, 0.05f})}), 60);
    Steer({0, 1});
    h().RunSeconds(1);
    EXPECT_LT(PetPosition().z, 3 - 0.25f);
    EXPECT_GT(PetPosition().z, 2.5f);
}

TEST_F(PetTest, AFallFromHighDoesNotPassAThinFloor) {
    Build(nlohmann::json::array({Box("Shelf", {10, 0, 0}, {3, 0.05f, 3})}));
    h().Object("CharController").transform().SetPosition({10, 40, 0});
    h().RunSeconds(4);
    EXPECT_NEAR(PetPosition().y, 0.025f, 0.04f);
}

TEST_F(PetTest, ThePetWalksUpALowStepButNotAHighOne) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case c : std::vector<Case>{{0.2f, true}, {0.6f, false}}) {
        SCOPED_TRACE(c.height);
        // Centring the box at half its height rests it on the floor with its top at c.height. It
        // starts at z = 2, so a blocked pet stays below 2, while a climbing one can walk up to 3 *
        // 1.5 = 4.5.
        Build(nlohmann::json::array({Box("Step", {0, c.height / 2, 4}, {4, c.height, 4})}));
        Steer({0, 1});
        h().RunSeconds(1.5f);
        Steer({0, 0});
        h().RunSeconds(0.5f);
        if (c.climbs) {
            EXPECT_GT(PetPosition().z, 3.5f);
            EXPECT_NEAR(PetPosition().y, c.height, 0.05f);
        } else {
            EXPECT_LT(PetPosition().z, 2);
            EXPECT_NEAR(PetPosition().y, 0, 0.05f);
        }
    }
}

TEST_F(PetTest, RunsAreTheSameForAFixedStep) {
    std::vector<glm::vec3> ends;
    for (int run = 0; run < 2; ++run) {
        Reset();
        Build(nlohmann::json::array({Box("Step", {0, 0.1f, 2}, {4, 0.2f, 1})}));
        Steer({0.3f, 1});
        h().RunSeconds(1);
        Press("JumpButton");
        h().RunSeconds(1.5f);
        ends.push_back(PetPosition());
    }
    // Equal without a tolerance: the same input in the same number of frames must give the same
    // floats, even over a step edge and a jump.
    EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace

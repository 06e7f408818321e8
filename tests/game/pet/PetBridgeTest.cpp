/*
 * Checks what surrounds the pet's walking: the head's look-at point, the bridge from joystick and
 * jump to the animator, the return after a fall and two components that lock a transform. Each
 * test builds the pet floor, adds the objects it needs, and reads the result after some frames.
 */
#include "engine/animation/Animator.h"
#include "engine/motion/HeadLookAt.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Game.h"
#include "game/pet/JoystickEventAnimator.h"
#include "tests/game/pet/PetFloor.h"

#include <gtest/gtest.h>

namespace {

using pet_testing::PetAnimator;
using pet_testing::PetTest;


TEST_F(PetTest, TheCatsHeadFollowsTheSteeringSideAndADogHasNoLookAtPoint) {
    Build();
    h().RunSeconds(1);
    engine::GameObject* point = h().scene().Find("CatIKLookAtPoint");
    ASSERT_NE(point, nullptr);
    auto* solver = point->GetComponent<engine::HeadLookAt>();
    ASSERT_NE(solver, nullptr);
    EXPECT_EQ(solver->head.Get(), &h().Object("CharController/Sammy/cu_cat_neck1").transform());
    EXPECT_FLOAT_EQ(solver->headWeight, 0.75f);
    Steer({-0.5f, 1});
    h().Step();
    // The point takes its x from the steering and keeps z at 0.5 even with the stick fully
    // forward, so the head turns sideways only.
    EXPECT_EQ(point->transform().localPosition(), glm::vec3(-0.5f, 0, 0.5f));
    Steer({0, 0});
    h().Step();
    EXPECT_EQ(point->transform().localPosition(), glm::vec3(0, 0, 0.5f));

    Reset();
    // Name and type are set between Reset and Build, because Build brings up the scene whose Game
    // component holds the list of pets. The earlier point and solver belong to the old scene and
    // must not be used from here on.
    game::Game::PetName() = "Rex";
    game::Game::CurrentPetType() = game::Game::PetType::NotCat;
    Build();
    h().RunSeconds(1.5f);
    EXPECT_TRUE(h().Object("CharController/Rex").activeSelf());
    EXPECT_EQ(h().scene().Find("CatIKLookAtPoint"), nullptr);
    EXPECT_EQ(&PetAnimator(h()).gameObject(), &h().Object("CharController/Rex"));
}

TEST_F(PetTest, ReleasingAnotherJoystickKeepsTheWalk) {
    Build(nlohmann::json::array(
        {{{"name", "Other_Joystick"},
          {"components",
           {{{"type", "OnScreenJoystick"}, {"AxisName", "Other"}, {"UseKeyboard", false}}}}}}));
    input().SetAxis("Other", {0, 0.7f});
    h().Step(3);
    EXPECT_FLOAT_EQ(PetAnimator(h()).GetFloat("move_speed"), 0.7f);
    // Releasing the pet's own joystick brings move_speed to 0; releasing this one has to leave the
    // 0.7 in place.
    input().SetAxis("Other", {0, 0});
    h().Step(2);
    EXPECT_FLOAT_EQ(PetAnimator(h()).GetFloat("move_speed"), 0.7f);
}

TEST_F(PetTest, AJumpAtSomethingInTheAirOnlyAnimates) {
    Build();
    Press("JumpButton");
    h().Step(10);
    auto& body = h().Get<engine::Rigidbody>("CharController");
    auto& bridge = h().Get<game::JoystickEventAnimator>("CharController");
    // No frame runs between this reading and the next one, so gravity cannot change the speed and
    // an equal value means JumpAt gave no push.
    const float before = body.velocity().y;
    EXPECT_TRUE(bridge.IsJumping);
    EXPECT_FLOAT_EQ(bridge.JumpAt(nullptr, 20), 2);
    EXPECT_FLOAT_EQ(body.velocity().y, before);
    EXPECT_TRUE(PetAnimator(h()).GetBool("jumping"));
    h().RunSeconds(2);
    EXPECT_FALSE(bridge.IsJumping);
    EXPECT_FALSE(PetAnimator(h()).GetBool("jumping"));
}

TEST_F(PetTest, ThePetThatFallsOffTheWorldGoesBackToItsStart) {
    // The trigger spans x from 20 to 40 with its top at y = -9. The floor ends at x = 20, so a pet
    // placed at x = 30 falls past it into the trigger.
    Build(nlohmann::json::array(
        {{{"name", "Below"},
          {"position", {30, -10, 0}},
          {"components",
           {{{"type", "BoxCollider"}, {"Size", {20, 2, 20}}, {"IsTrigger", true}},
            {{"type", "PlayerFallThrough"}}}}}}));
    h().Object("CharController").transform().SetPosition({30, 1, 0});
    h().RunSeconds(2);
    EXPECT_NEAR(PetPosition().x, 0, 0.01f);
    EXPECT_NEAR(PetPosition().y, 0, 0.05f);
}

TEST_F(PetTest, LocksKeepObjectsUprightAndOnTheirLine) {
    Build(nlohmann::json::array(
        {{{"name", "Upright"}, {"components", {{{"type", "LockX"}}}}},
         {{"name", "OnLine"}, {"position", {1, 2, 3}}, {"components", {{{"type", "LockYZ"}}}}}}));
    h().Object("Upright").transform().SetLocalEulerAngles({10, 20, 30});
    h().Object("OnLine").transform().SetPosition({5, 6, 7});
    h().Step();
    EXPECT_NEAR(h().Object("Upright").transform().localEulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(h().Object("Upright").transform().localEulerAngles().y, 20, 1e-3f);
    // LockYZ puts x and z back to their starting 1 and 3 and lets y move to 6, so the object stays
    // on a vertical line.
    EXPECT_EQ(h().Object("OnLine").transform().position(), glm::vec3(1, 6, 3));
}

}  // namespace

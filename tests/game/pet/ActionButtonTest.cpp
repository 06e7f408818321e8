/*
 * Walks a pet up to an action object and checks when the action button appears, what pressing it
 * does and how long the controls stay locked. Each test builds a small scene around one object
 * whose tag decides the behaviour, steers the pet there and presses the button. The lock is read
 * from the pet's HandleObjectAction together with the joystick and the other buttons, and timed by
 * running the harness on.
 */
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Text.h"
#include "game/interactions/ItemInteract.h"
#include "game/pet/HandleObjectAction.h"
#include "tests/game/pet/PetFloor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pet_testing::PetTest;

// A tagged action object in front of the pet, with its score and an interaction that writes
// into a label.
nlohmann::json ActionObject(const std::string& tag) {
    return {
        {"name", "Telly"},
        {"tag", tag},
        {"position", {0, 0.5, 4}},
        {"components",
         {{{"type", "BoxCollider"}, {"Size", {0.5, 1, 0.5}}},
          {{"type", "ItemInteract"}, {"ItemName", "Telly"}},
          {{"type", "ChangeTextInteraction"}, {"TextToChange", "Label"}, {"NewText", "toppled"}}}}};
}

nlohmann::json Scenery(const std::string& tag) {
    // The label's name must match TextToChange above. The extra braces around its single component
    // matter: with one level fewer, nlohmann would build an object instead of a list of one.
    return nlohmann::json::array(
        {ActionObject(tag), {{"name", "Label"}, {"components", {{{"type", "Text"}}}}}});
}

class ActionTest : public PetTest {
protected:
    bool ButtonShown() { return h().Object("Canvas/ActionButton").activeSelf(); }
    bool JumpShown() { return h().Object("Canvas/JumpButton").activeSelf(); }
    engine::OnScreenJoystick& Joystick() {
        return h().Get<engine::OnScreenJoystick>("Canvas/Move_Turn_Joystick");
    }
    // Locked and Free are not opposites: each demands that the flag, the joystick and both buttons
    // agree, so a half-locked state fails both.
    bool Locked() {
        return h().Get<game::HandleObjectAction>("CharController").hidingAction &&
               !Joystick().enabled() && !Joystick().activated && !JumpShown() &&
               !h().Object("Canvas/PunchButton").activeSelf();
    }
    bool Free() {
        return !h().Get<game::HandleObjectAction>("CharController").hidingAction &&
               Joystick().enabled() && Joystick().activated && JumpShown() &&
               h().Object("Canvas/PunchButton").activeSelf();
    }
    void WalkFor(float seconds, float forward) {
        Steer({0, forward});
        h().RunSeconds(seconds);
        // The stick is released and one step run, so the pet no longer walks when the caller goes
        // on.
        Steer({0, 0});
        h().Step();
    }
};

TEST_F(ActionTest, TheButtonShowsOnlyNextToATaggedObject) {
    Build(Scenery("HitWithPawObject"));
    EXPECT_FALSE(ButtonShown());
    WalkFor(1, 1);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(h().Get<game::HandleObjectAction>("CharController").CurrentActionObject.Get(),
              &h().Object("Telly"));
    WalkFor(1, -1);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(ActionTest, AnUntaggedObjectOffersNothing) {
    Build(Scenery("Untagged"));
    WalkFor(1, 1);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(ActionTest, PressingScoresStartsTheInteractionAndLocksForTheTagsTime) {
    struct Case {
        std::string tag;
        float seconds;
    };
    for (const Case& c : std::vector<Case>{{"HitWithPawObject", 4},
                                           {"SleepObject", 4},
                                           {"WaitTimeObject", 10},
                                           {"BuildObject", 15}}) {
        SCOPED_TRACE(c.tag);
        Reset();
        Build(Scenery(c.tag));
        WalkFor(1, 1);
        ASSERT_TRUE(ButtonShown());
        Press("ActionButton");
        // The button goes at once, although the controls are still free until the lock arrives.
        EXPECT_FALSE(ButtonShown());
        EXPECT_TRUE(h().Get<game::ItemInteract>("Telly").Interacted());
        EXPECT_EQ(h().Get<engine::Text>("Label").text, "toppled");
        EXPECT_TRUE(Free());  // the lock comes a moment after the press
        h().RunSeconds(0.06f);
        EXPECT_FALSE(ButtonShown());
        h().RunSeconds(0.06f);
        EXPECT_TRUE(Locked());
        WalkFor(0.5f, -1);  // the locked joystick does not move the pet
        EXPECT_NEAR(h().Object("CharController").transform().position().z, 3, 0.1f);
        EXPECT_FALSE(ButtonShown());
        // For a four-second tag, 0.12 + 0.5 + 3.2 is about 3.8 seconds after the press, still
        // locked; the next 0.2 lead just past 4. The tag's time therefore counts from about the
        // press, not from the later start of the lock.
        h().RunSeconds(c.seconds - 0.8f);
        EXPECT_TRUE(Locked());
        h().RunSeconds(0.2f);
        EXPECT_TRUE(Free());
        EXPECT_TRUE(ButtonShown());  // still next to the object
    }
}

TEST_F(ActionTest, TheLockEndsEvenWhenTheObjectIsDestroyed) {
    Build(Scenery("HitWithPawObject"));
    WalkFor(1, 1);
    Press("ActionButton");
    // The object goes before the lock has even begun, yet the lock must still come and end after
    // the tag's four seconds: 1 + 3.1 = 4.1.
    h().scene().Destroy(h().Object("Telly"));
    h().RunSeconds(1);
    EXPECT_TRUE(Locked());
    h().RunSeconds(3.1f);
    EXPECT_TRUE(Free());
    EXPECT_FALSE(ButtonShown());
}

TEST_F(ActionTest, ATimeTrialObjectIsUsedOnce) {
    Build(Scenery("TimeTrialObject"));
    WalkFor(1, 1);
    Press("ActionButton");
    h().Step();
    // One step after the press the object is gone and the controls are free, so there is nothing
    // left to press again.
    EXPECT_EQ(h().scene().Find("Telly"), nullptr);
    EXPECT_TRUE(Free());
    EXPECT_FALSE(ButtonShown());
}

}  // namespace

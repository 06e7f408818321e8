/*
 * Supplies the scene and the fixture that the pet tests share. PetFloor writes the scene as JSON
 * text, Build hands it to a new harness and lets the pet settle, and the other fixture methods
 * then give input to that harness or read from it. Build has to come first, because the harness
 * pointer is empty until then. A test that needs more objects passes them to Build as a JSON
 * array.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "game/pet/JoystickEventAnimator.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/SceneHarness.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace pet_testing {

/// A small test floor with the pet root, its joystick and buttons, and extra objects.
inline std::string PetFloor(const nlohmann::json& extraObjects = nlohmann::json::array(),
                            float joystickSpeed = 3) {
    // The floor is 0.2 thick and centred at y = -0.1, so its top is at y = 0 and a standing pet's
    // height reads as 0. It reaches 20 units from the centre along x and z.
    nlohmann::json objects = {
        {{"name", "Floor"},
         {"position", {0, -0.1, 0}},
         {"components", {{{"type", "BoxCollider"}, {"Size", {40, 0.2, 40}}}}}},
        {{"name", "CharController"},
         {"prefab", "prefabs/CharController"},
         {"components",
          {{{"type", "Game"},
            {"Pets", {"CharController/Sammy", "CharController/Rex"}},
            {"ActionButton", "Canvas/ActionButton"}}}}},
        {{"name", "Canvas"},
         {"children",
          {{{"name", "Move_Turn_Joystick"},
            {"components",
             {{{"type", "OnScreenJoystick"},
               {"speed", {120, joystickSpeed}},
               {"HorizontalTarget", "CharController"},
               {"VerticalTarget", "CharController"},
               {"UseKeyboard", false}}}}},
           {{"name", "JumpButton"},
            {"components",
             {{{"type", "OnScreenButton"},
               {"Target", "CharController"},
               {"PressMessage", "Jump"}}}}},
           {{"name", "PunchButton"},
            {"components",
             {{{"type", "OnScreenButton"},
               {"Target", "CharController"},
               {"PressMessage", "Punch"}}}}},
           {{"name", "ActionButton"},
            {"active", false},
            {"components",
             {{{"type", "OnScreenButton"},
               {"Target", "CharController"},
               {"PressMessage", "HandleAction"}}}}}}}}};
    // Extra objects come after the built-in ones and can name them, as the camera rig does with
    // CharController.
    for (const auto& extra : extraObjects) objects.push_back(extra);
    return nlohmann::json{{"objects", objects}}.dump();
}

/// A static box with a tag.
inline nlohmann::json Box(const std::string& name, glm::vec3 position, glm::vec3 size,
                          const std::string& tag = "Untagged") {
    return {{"name", name},
            {"tag", tag},
            {"position", {position.x, position.y, position.z}},
            {"components", {{{"type", "BoxCollider"}, {"Size", {size.x, size.y, size.z}}}}}};
}

/// The animator that the pet's joystick bridge drives.
inline engine::Animator& PetAnimator(testing_support::SceneHarness& h) {
    // Looked up anew on each call, so it follows the pet the bridge drives now, be it Sammy or
    // Rex.
    return *h.Get<game::JoystickEventAnimator>("CharController").PetAnimator.Get();
}

/// Fresh process-wide state for every test of the pet.
class PetTest : public place_testing::FreshProcess {
protected:
    /// Builds the floor and lets the pet settle on it.
    void Build(const nlohmann::json& extra = nlohmann::json::array(), float joystickSpeed = 3) {
        // A second Build replaces the whole scene, so references taken from the earlier harness
        // are no longer valid. The new harness is constructed before the old one is destroyed.
        harness_ = std::make_unique<testing_support::SceneHarness>(PetFloor(extra, joystickSpeed));
        harness_->RunSeconds(0.5f);
    }
    testing_support::SceneHarness& h() { return *harness_; }
    engine::Input& input() { return harness_->runtime().input(); }
    // Sets the axis without running a frame; the value stays until the next Steer, so a test stops
    // the pet with {0, 0}.
    void Steer(glm::vec2 axis) { input().SetAxis(engine::Input::kJoystickAxis, axis); }
    /// Presses an on-screen button for one frame.
    void Press(const std::string& button) {
        input().SetButton(button, true);
        // The frame has to run while the button is down, or the press would be gone before the
        // scene could see it. The release is left for the caller's next frame.
        h().Step();
        input().SetButton(button, false);
    }
    glm::vec3 PetPosition() { return h().Object("CharController").transform().position(); }

    std::unique_ptr<testing_support::SceneHarness> harness_;
};

}  // namespace pet_testing

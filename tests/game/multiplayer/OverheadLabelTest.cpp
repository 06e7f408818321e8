// A label over a pet shows on the screen where the pet is, shrinks with distance like a text in
// the world, keeps clear of the label it is stacked on, and hides while it has nothing to say, is
// behind the camera or its pet is gone.

#include "tests/support/SceneHarness.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/multiplayer/OverheadLabel.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneHarness;

// The pet has no position of its own, so the name tag hangs at the camera's height, five units in
// front of it. The bubble refers to the tag by its scene path in Above, so renaming either the pet
// or the tag breaks the stacking. The minimum sizes differ, 6 against 12, so far away the bubble
// stops shrinking before the name does.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -5],
   "components": [{"type": "Camera"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}]},
  {"name": "Pet", "children": [
    {"name": "NameTag", "position": [0, 1, 0], "components": [
      {"type": "Text", "text": "Alma", "color": [1, 0, 0, 1]},
      {"type": "OverheadLabel", "WorldHeight": 0.2, "MinFontSize": 6}]},
    {"name": "Bubble", "position": [0, 1.2, 0], "components": [
      {"type": "Text", "text": "Hi"},
      {"type": "OverheadLabel", "WorldHeight": 0.2, "MinFontSize": 12, "Above": "Pet/NameTag"}]}]}
]})";

TEST(OverheadLabel, FollowsItsObjectOnTheScreenAndHidesWhenItHasNothingToShow) {
    SceneHarness harness(kScene);
    harness.Step();
    auto& label = harness.Get<game::OverheadLabel>("Pet/NameTag");
    ASSERT_NE(label.twin(), nullptr);
    // Both references point into the twin, which later steps update in place; they must not be
    // read once the pet is destroyed below.
    auto& shown = *label.twin()->GetComponent<engine::Text>();
    auto& place = *label.twin()->GetComponent<engine::UiRect>();
    const auto& camera = harness.Get<engine::Camera>("Main Camera");
    const glm::vec3 expected = camera.WorldToScreenPoint(glm::vec3(0, 1, 0));
    EXPECT_TRUE(shown.enabled());
    EXPECT_EQ(shown.text, "Alma");
    EXPECT_EQ(shown.color, (engine::Color{1, 0, 0, 1}));
    EXPECT_NEAR(place.Position.x, expected.x, 0.5f);
    EXPECT_NEAR(place.Position.y, expected.y, 0.5f);
    // Copied now, because shown is a live reference and its size changes with the next step.
    const int nearSize = shown.fontSize;

    engine::GameObject& pet = harness.Object("Pet");
    pet.transform().SetPosition(glm::vec3(0, 0, 15));
    harness.Step();
    EXPECT_LT(shown.fontSize, nearSize / 2) << "four times as far, well under half the size";
    const auto bubble = harness.Get<game::OverheadLabel>("Pet/Bubble").Place();
    const auto name = label.Place();
    ASSERT_TRUE(bubble.visible && name.visible);
    // With the bubble at its 12 and the name down to 6, the two must be at least (12 + 6) * 1.5 /
    // 2 = 13.5 pixels apart.
    EXPECT_GE(bubble.position.y, name.position.y + (bubble.fontSize + name.fontSize) * 1.5f / 2)
        << "the bubble's letters stop shrinking at 12 pixels but stay above the name";

    struct Case {
        const char* what;
        glm::vec3 petAt;
        const char* text;
    };
    // Each case leaves one reason to hide: the empty text comes with the pet back in view, while
    // the second case restores the text but puts the tag at z = -10, five units behind the camera.
    for (const Case& hidden : {Case{"empty text", {0, 0, 0}, ""}, Case{"behind the camera", {0, 0, -10}, "Alma"}}) {
        pet.transform().SetPosition(hidden.petAt);
        harness.Get<engine::Text>("Pet/NameTag").SetText(hidden.text);
        harness.Step();
        EXPECT_FALSE(shown.enabled()) << hidden.what;
    }

    harness.scene().Destroy(pet);
    harness.Step(2);
    EXPECT_EQ(harness.scene().Find("OverheadLabel"), nullptr) << "the twin goes with its pet";
}

}  // namespace

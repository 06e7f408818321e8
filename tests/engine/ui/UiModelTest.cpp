/*
 * Loads small scenes of widgets and checks that clicks, taps and new values reach the operations
 * listed in their JSON with the right arguments. A recording component on the Menu object stands
 * at the receiving end: widgets call it by operation name, and the tests compare its list of
 * calls, order included. Two further tests cover what is logged for a missing sprite and which
 * problems a bad click list yields.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::SceneHarness;

/// Records the operations the widgets call and their arguments.
class UiLog : public engine::Component {
public:
    static constexpr std::string_view TypeName = "UiLog";
    std::vector<std::string> calls;
    void Play(int level) { calls.push_back("Play " + std::to_string(level)); }
    void Sound(bool on) { calls.push_back(on ? "Sound on" : "Sound off"); }
    // std::to_string writes a float with six decimals, so 10 is recorded as "Volume 10.000000";
    // expected strings have to be built the same way.
    void Volume(float v) { calls.push_back("Volume " + std::to_string(v)); }
    void Name(std::string n) { calls.push_back("Name " + n); }
    // The JSON lists refer to operations by these strings. An entry's "argument" is passed to the
    // method, such as 3 as the level; an entry without one gets the widget's own value, such as
    // the toggle's new state.
    static void Describe(engine::TypeBuilder& b) {
        b.Operation("Play", &UiLog::Play)
            .Operation("Sound", &UiLog::Sound)
            .Operation("Volume", &UiLog::Volume)
            .Operation("Name", &UiLog::Name);
    }
};

SceneHarness::Options WithLog() {
    SceneHarness::Options options;
    options.installGame = false;
    // The type has to be registered with the harness because the scene JSON names "UiLog" as a
    // component.
    options.registerTypes = [](engine::ComponentRegistry& r) { r.Register<UiLog>(); };
    return options;
}

// PlayButton's anchor and pivot are both the lower right corner, so the button sits flush in that
// corner of any screen. Its two click entries mean that one click adds two calls to the log.
constexpr const char* kMenu = R"({"objects": [
    {"name": "Menu", "components": [{"type": "UiLog"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "PlayButton", "components": [
            {"type": "UiRect", "AnchorMin": [1, 0], "AnchorMax": [1, 0], "Pivot": [1, 0],
             "Size": [200, 100]},
            {"type": "Button", "onClick": [
                {"target": "Menu", "operation": "Play", "argument": 3},
                {"target": "Menu", "operation": "Name", "argument": "Rex"}]}]},
        {"name": "SoundToggle", "components": [{"type": "Toggle", "isOn": true,
            "checkmark": "Canvas/SoundToggle/Mark",
            "onValueChanged": [{"target": "Menu", "operation": "Sound"}]}],
         "children": [{"name": "Mark"}]},
        {"name": "Volume", "components": [{"type": "Slider", "maxValue": 10, "wholeNumbers": true,
            "onValueChanged": [{"target": "Menu", "operation": "Volume"}]}]},
        {"name": "NameInput", "components": [{"type": "InputField", "characterLimit": 3,
            "onEndEdit": [{"target": "Menu", "operation": "Name"}]}]}
    ]}
]})";

TEST(UiModelTest, ClickListsCallTheNamedOperationsOnlyWhenInteractable) {
    SceneHarness h(kMenu, WithLog());
    auto& log = h.Get<UiLog>("Menu");
    h.Object("Canvas/PlayButton").SendMessage("OnPointerClick");
    // Entries run in the order they are listed.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Play 3", "Name Rex"}));

    log.calls.clear();
    h.Get<engine::Button>("Canvas/PlayButton").interactable = false;
    // Press reports whether a button was really pressed: a button that is not interactable or
    // whose object is inactive gives false and calls nothing.
    EXPECT_FALSE(engine::Button::Press(h.scene(), "PlayButton"));
    h.Get<engine::Button>("Canvas/PlayButton").interactable = true;
    h.Object("Canvas/PlayButton").SetActive(false);
    EXPECT_FALSE(engine::Button::Press(h.scene(), "PlayButton"));
    EXPECT_TRUE(log.calls.empty());
    h.Object("Canvas/PlayButton").SetActive(true);
    EXPECT_TRUE(engine::Button::Press(h.scene(), "PlayButton"));
    EXPECT_EQ(log.calls.size(), 2u);
}

TEST(UiModelTest, ATapInsideTheAnchoredRectangleClicks) {
    SceneHarness h(kMenu, WithLog());
    h.runtime().input().SetScreenSize({1000, 500});
    auto& rect = h.Get<engine::UiRect>("Canvas/PlayButton");
    // The right edge is at 1000, so a width of 200 puts the left edge at 800.
    EXPECT_EQ(rect.ScreenRect(), glm::vec4(800, 0, 200, 100));
    engine::Input& input = h.runtime().input();
    // Press and release fall in separate frames, both at the centre of the button.
    input.BeginTouch(0, {900, 50});
    h.Step();
    input.EndTouch(0, {900, 50});
    h.Step();
    // Two calls are one click through both entries, so the tap was not counted twice.
    EXPECT_EQ(h.Get<UiLog>("Menu").calls.size(), 2u);
}

TEST(UiModelTest, ToggleSliderAndInputPassTheirValues) {
    SceneHarness h(kMenu, WithLog());
    auto& log = h.Get<UiLog>("Menu");
    // The checkmark object already matches isOn after loading, before the test runs a frame.
    EXPECT_TRUE(h.Object("Canvas/SoundToggle/Mark").activeSelf());
    h.Object("Canvas/SoundToggle").SendMessage("OnPointerClick");
    h.Step();
    EXPECT_FALSE(h.Object("Canvas/SoundToggle/Mark").activeSelf());
    auto& slider = h.Get<engine::Slider>("Canvas/Volume");
    // 12.6 lies above the maximum of 10, so whether it is rounded or limited first, the result is
    // 10.
    slider.SetValue(12.6f);
    EXPECT_EQ(slider.value, 10);
    auto& field = h.Get<engine::InputField>("Canvas/NameInput");
    // The limit of three characters cuts the text to "Bel". The log holds a single Name call, so
    // the text is passed on once for the edit and the submit together.
    field.SetText("Bella");
    field.Submit();
    EXPECT_EQ(field.text, "Bel");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Sound off", "Volume " + std::to_string(10.0f),
                                                   "Name Bel"}));
}

TEST(UiModelTest, AMissingSpriteWarnsOnceAndKeepsTheCurrentOne) {
    // Created before the harness, so messages from loading the scene are captured too.
    engine::LogCapture capture;
    SceneHarness h(R"({"objects": [{"name": "Bar", "components": [{"type": "Image",
        "fillAmount": 1.5}]}]})",
                   WithLog());
    auto& image = h.Get<engine::Image>("Bar");
    // The 1.5 in the JSON is limited to 1 on loading.
    EXPECT_EQ(image.fillAmount, 1);
    image.SetSprite("sprites/nothing.png");
    // The same missing name again must add no second warning.
    image.SetSprite("sprites/nothing.png");
    EXPECT_EQ(image.sprite, "");
    EXPECT_EQ(capture.CountContaining("'Bar': no sprite named 'sprites/nothing.png'"), 1);
}

TEST(UiModelTest, ClickListsReportBadEntries) {
    auto problems = testing_support::SceneProblems(R"({"objects": [{"name": "B", "components": [
        {"type": "Button", "onClick": [{"target": "Nowhere", "operation": "X"},
                                       {"operation": "X", "colour": 1}]}]}]})");
    ASSERT_EQ(problems.size(), 2u);
    // The unknown key comes first although it stands in the second entry, and the missing object
    // follows. That entry also names no target, which adds no third problem.
    EXPECT_NE(problems[0].find("colour"), std::string::npos);
    EXPECT_NE(problems[1].find("Nowhere"), std::string::npos);
}

}  // namespace

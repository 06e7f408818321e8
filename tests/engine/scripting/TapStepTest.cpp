/*
 * Plays one-line input scripts against a small canvas and checks whether a toggle was really hit.
 * A scene builder places a panel over the toggle, and a runner parses the line, ticks the script
 * frame by frame and returns the toggle's state with any failure text. A tap that cannot reach its
 * widget must leave the toggle alone and say why.
 */
#include "engine/scripting/InputScript.h"
#include "engine/ui/Toggle.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::SceneHarness;

// A canvas with a toggle in the lower left; the cover is a panel that may lie over it.
std::string Screen(const std::string& coverColour, bool toggleActive) {
    // The toggle spans 10 to 110 across and 10 to 60 up, wholly inside the 400 by 300 cover, so
    // the cover's colour alone decides whether it is reachable. The colour is pasted in as raw
    // JSON and must be a valid array.
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Sound", "active": )" +
           std::string(toggleActive ? "true" : "false") + R"(, "components": [
            {"type": "UiRect", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0],
             "Position": [10, 10], "Size": [100, 50]},
            {"type": "Toggle", "isOn": false}]},
        {"name": "Cover", "components": [
            {"type": "UiRect", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0],
             "Position": [0, 0], "Size": [400, 300]},
            {"type": "Panel", "color": )" +
           coverColour + R"(}]}]}]})";
}

struct Outcome {
    bool clicked = false;
    std::string failure;
};

Outcome Tap(const std::string& scene, const std::string& line) {
    SceneHarness harness(scene, SceneHarness::EngineOnly());
    engine::InputScript script;
    std::string problem;
    EXPECT_TRUE(script.Parse(line + "\n", "tap.jsonl", problem)) << problem;
    // Ticking comes before stepping, so the frame sees the input the script just produced. The
    // limit of 10 frames keeps a script that never finishes from hanging the test.
    for (int frame = 0; frame < 10 && script.Tick(harness.runtime(), SceneHarness::kFrame); ++frame)
        harness.Step();
    // The tick that ends the loop gets no step inside it, so this one lets its input take effect.
    harness.Step();
    // Must find the toggle even when it is inactive, as in the third case, because the result is
    // used without a null check.
    engine::GameObject* toggle = harness.scene().FindByPath("Canvas/Sound");
    // The toggle starts off, so being on means it was tapped; a second tap would switch it back
    // and read as no tap.
    return {toggle->GetComponent<engine::Toggle>()->isOn, script.failure().value_or("")};
}

TEST(TapStepTest, OnlyAWidgetAPlayerCouldTouchIsTapped) {
    // The two colours differ only in alpha: a fully transparent panel lets the tap through, one at
    // 0.8 blocks it.
    const std::string clear = "[0, 0, 0, 0]";
    const std::string opaque = "[0, 0, 0, 0.8]";
    const struct {
        std::string scene;
        std::string line;
        bool clicked;
        std::string failure;
    } cases[] = {
        {Screen(clear, true), R"({"tap": "Sound"})", true, ""},
        {Screen(opaque, true), R"({"tap": "Sound"})", false,
         "tap.jsonl:1: 'Sound' is covered or off the screen"},
        {Screen(clear, false), R"({"tap": "Sound"})", false,
         "tap.jsonl:1: no active widget named 'Sound' to tap"},
        {Screen(clear, true), R"({"tap": "Cover"})", false,
         "tap.jsonl:1: 'Cover' does not take taps now"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Tap(c.scene, c.line);
        EXPECT_EQ(outcome.clicked, c.clicked) << c.line << " " << c.failure;
        EXPECT_EQ(outcome.failure, c.failure);
    }
}

TEST(TapStepTest, AnExpectationNeedsTheGame) {
    engine::InputScript script;
    std::string problem;
    // Refused while parsing, before any scene or frame exists, and the message still names the
    // file and line.
    EXPECT_FALSE(script.Parse(R"({"tap": "ActionButton", "expect": "Lamp"})", "e.jsonl", problem));
    EXPECT_EQ(problem, "e.jsonl:1: \"expect\" is not known for this tap");
}

}  // namespace

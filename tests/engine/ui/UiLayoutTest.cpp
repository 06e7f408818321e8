/*
 * Builds a canvas scene from JSON and checks where its rectangles land on screens of different
 * sizes, how a list stacks, scrolls and hides its rows, and how a button closes its panel.
 * Rectangles are x, y, width and height in pixels, with y growing upwards from the bottom of the
 * screen. The tests change the screen, a transform or the input and then read the result, running
 * a frame with Step where input or a message has to take effect.
 */
#include "engine/core/Scene.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiRect.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::SceneHarness;

// A canvas meant for 720-pixel-high screens with a corner widget, a joystick and a list of ten
// 50-pixel rows in a 200-pixel window.
std::string Screen(int referenceHeight) {
    std::string rows;
    // Each row is 50 pixels high with no width of its own; the width of 300 expected later comes
    // from the list around it.
    for (int i = 0; i < 10; ++i)
        rows += std::string(i ? "," : "") + R"({"name": "Row)" + std::to_string(i) +
                R"(", "components": [{"type": "UiRect", "Size": [0, 50]},
                    {"type": "Button"}]})";
    // The menu's pivot is its lower left corner, so at scale 1 its position of (600, 100) is that
    // corner. The expected numbers in the tests below depend on these values, so a change here
    // must be carried into them.
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas",
        "ReferenceHeight": )" +
           std::to_string(referenceHeight) + R"(}], "children": [
        {"name": "Corner", "components": [{"type": "UiRect", "AnchorMin": [1, 1],
            "AnchorMax": [1, 1], "Position": [-100, -50], "Size": [200, 100]}]},
        {"name": "Stick", "components": [{"type": "UiRect", "AnchorMin": [0, 0],
            "AnchorMax": [0, 0], "Position": [180, 180], "Size": [360, 360]},
            {"type": "OnScreenJoystick", "Radius": 100, "UseKeyboard": false}]},
        {"name": "Menu", "components": [{"type": "UiRect", "AnchorMin": [0, 0],
            "AnchorMax": [0, 0], "Pivot": [0, 0], "Position": [600, 100], "Size": [300, 200]},
            {"type": "ScrollList", "content": "Canvas/Menu/Rows", "WheelStep": 50},
            {"type": "Panel", "color": [0, 0, 0, 1]}],
         "children": [{"name": "Rows", "components": [{"type": "UiRect", "AnchorMin": [0, 0],
            "AnchorMax": [1, 1], "Size": [0, 0]}, {"type": "LayoutGroup", "Spacing": 0}],
            "children": [)" +
           rows + R"(]},
            {"name": "Close", "components": [{"type": "Button", "onClick": [
                {"target": "Canvas/Menu", "operation": "Close"}]}]}]}
    ]}]})";
}

SceneHarness::Options Engine() {
    return SceneHarness::EngineOnly();
}

glm::vec4 RectOf(SceneHarness& h, std::string_view path) {
    return engine::UiRect::RectOf(h.Object(path));
}

TEST(UiLayoutTest, SizesAndOffsetsFollowTheScreenHeightAgainstTheReference) {
    struct Case {
        int reference;
        glm::vec2 screen;
        glm::vec4 corner;
        float radius;
    };
    // At 1440 against 720 the scale is 2: the centre is (2560 - 200, 1440 - 100) = (2360, 1340),
    // and taking off half of 400 by 200 gives (2160, 1240). A reference of 0 leaves sizes
    // unscaled.
    for (const Case& c : {Case{720, {1280, 720}, {1080, 620, 200, 100}, 100},
                          Case{720, {2560, 1440}, {2160, 1240, 400, 200}, 200},
                          Case{720, {960, 540}, {810, 465, 150, 75}, 75},
                          Case{0, {2560, 1440}, {2360, 1340, 200, 100}, 100}}) {
        SceneHarness h(Screen(c.reference), Engine());
        // No frame runs before the reads below, so rectangles have to follow a new screen size at
        // once.
        h.runtime().input().SetScreenSize(c.screen);
        EXPECT_EQ(RectOf(h, "Canvas/Corner"), c.corner) << c.screen.y << " " << c.reference;
        auto& stick = h.Get<engine::OnScreenJoystick>("Canvas/Stick");
        EXPECT_EQ(stick.TouchArea(), RectOf(h, "Canvas/Stick"));
        EXPECT_FLOAT_EQ(stick.DragRadius(), c.radius);
    }
}

TEST(UiLayoutTest, TheTransformsLocalPositionMovesTheRectangleSoTweensAnimateIt) {
    SceneHarness h(Screen(720), Engine());
    h.runtime().input().SetScreenSize({2560, 1440});
    glm::vec4 before = RectOf(h, "Canvas/Corner");
    h.Object("Canvas/Corner").transform().SetLocalPosition({-10, 30, 0});
    // The local position is in canvas units, so (-10, 30) becomes (-20, 60) pixels at scale 2, and
    // the size stays.
    EXPECT_EQ(RectOf(h, "Canvas/Corner"), before + glm::vec4(-20, 60, 0, 0));
}

TEST(UiLayoutTest, TheTransformsLocalScaleGrowsTheRectangleAboutItsPivot) {
    SceneHarness h(Screen(720), Engine());
    h.runtime().input().SetScreenSize({2560, 1440});
    h.Object("Canvas/Corner").transform().SetLocalScale({1.5f, 1.5f, 1});
    // The centre (2360, 1340) stays put while 400 by 200 grows to 600 by 300, which moves the
    // corner to (2060, 1190).
    EXPECT_EQ(RectOf(h, "Canvas/Corner"), glm::vec4(2060, 1190, 600, 300));
    h.Object("Canvas/Menu").transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(RectOf(h, "Canvas/Menu"), glm::vec4(1200, 200, 1200, 800)) << "pivot at its corner";
}

TEST(UiLayoutTest, ALayoutGroupStacksTheShownRowsTopDown) {
    SceneHarness h(Screen(0), Engine());
    // One row is hidden and one destroyed, and neither may leave a gap. No frame follows the
    // Destroy, so the destroyed row must drop out of the layout immediately.
    h.Object("Canvas/Menu/Rows/Row1").SetActive(false);
    h.Step();
    h.scene().Destroy(h.Object("Canvas/Menu/Rows/Row2"));
    // The menu spans x 600..900 and y 100..300; row 0 is at its top, then row 3 right below.
    EXPECT_EQ(RectOf(h, "Canvas/Menu/Rows/Row0"), glm::vec4(600, 250, 300, 50));
    EXPECT_EQ(RectOf(h, "Canvas/Menu/Rows/Row3"), glm::vec4(600, 200, 300, 50));
    // Eight of the ten rows still count, 400 pixels in a window of 200.
    EXPECT_EQ(h.Get<engine::ScrollList>("Canvas/Menu").Overflow(), 8 * 50 - 200);
}

TEST(UiLayoutTest, TheWheelAndADragScrollAndHiddenRowsTakeNoTaps) {
    SceneHarness h(Screen(0), Engine());
    engine::Input& input = h.runtime().input();
    auto& list = h.Get<engine::ScrollList>("Canvas/Menu");
    auto& lastRow = h.Get<engine::UiRect>("Canvas/Menu/Rows/Row9");
    // Unscrolled, row 9 starts at y = 300 - 10 * 50 = -200, well under the window's lower edge at
    // 100.
    glm::vec2 lastRowCentre(750, RectOf(h, "Canvas/Menu/Rows/Row9").y + 25);
    EXPECT_FALSE(lastRow.Contains(lastRowCentre)) << "below the list, so hidden";

    input.SetMousePosition({750, 200});
    input.AddMouseScroll(-2);  // two notches down
    h.Step();
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 100);

    // A frame runs after the press, the move and the release, so the list sees them as separate
    // steps of one drag.
    input.BeginTouch(1, {750, 150});
    h.Step();
    input.MoveTouch(1, {750, 350});  // far up: the list stops at its end
    h.Step();
    input.EndTouch(1, {750, 350});
    h.Step();
    // The drag's 200 pixels on top of the 100 already scrolled make 300, the whole overflow of 10
    // * 50 - 200; position 0 is the end of the list.
    EXPECT_FLOAT_EQ(list.verticalPosition, 0);
    EXPECT_EQ(RectOf(h, "Canvas/Menu/Rows/Row9"), glm::vec4(600, 100, 300, 50));
    EXPECT_TRUE(lastRow.Contains({750, 125}));
    // Row 0 has moved up by 300 to y 550, so the tap point belongs to row 9 alone.
    EXPECT_FALSE(h.Get<engine::UiRect>("Canvas/Menu/Rows/Row0").Contains({750, 125}));
}

TEST(UiLayoutTest, ButtonsOpenAndClosePanels) {
    SceneHarness h(Screen(0), Engine());
    EXPECT_TRUE(engine::Button::Press(h.scene(), "Close"));
    h.Step();
    EXPECT_FALSE(h.Object("Canvas/Menu").activeSelf());
    // The Close button lies inside the menu it has just hidden, so the menu is reopened by a
    // message, which must reach an inactive object.
    h.Object("Canvas/Menu").SendMessage("Toggle");
    h.Step();
    EXPECT_TRUE(h.Object("Canvas/Menu").activeSelf());
}

}  // namespace

#include "engine/core/Scene.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/GameInstall.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <glm/glm.hpp>
#include <glm/gtx/component_wise.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    // The mean colour of a square around a point (x from the left, y from the top).
    glm::vec3 MeanAround(int x, int y, int radius = 6) const {
        glm::vec3 sum(0);
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                size_t i = (static_cast<size_t>(y + dy) * static_cast<size_t>(width) +
                            static_cast<size_t>(x + dx)) *
                           4;
                sum += glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]);
                ++n;
            }
        return sum / static_cast<float>(n);
    }
    // The colour of one pixel.
    glm::vec3 At(int x, int y) const { return MeanAround(x, y, 0); }
    // The mean row of the pixels in a box (x0..x1, y0..y1 from the top left) that a test picks,
    // or -1 when none does.
    template <class Pick>
    float MeanRowOf(int x0, int y0, int x1, int y1, Pick pick) const {
        float rows = 0;
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pick(At(x, y))) {
                    rows += static_cast<float>(y);
                    ++count;
                }
        return count > 0 ? rows / static_cast<float>(count) : -1;
    }
};

bool Near(glm::vec3 colour, glm::vec3 expected, float tolerance = 12) {
    return glm::all(glm::lessThanEqual(glm::abs(colour - expected), glm::vec3(tolerance)));
}

Picture Load(const std::string& file) {
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (data) {
        picture.rgba.assign(data, data + static_cast<size_t>(picture.width) *
                                             static_cast<size_t>(picture.height) * 4);
        stbi_image_free(data);
    }
    return picture;
}

bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// One run of the client under a virtual display that writes a screenshot and quits.
struct ClientRun {
    std::string content = DRAVENTA_FIXTURES_DIR "/content";
    std::string scene;
    std::filesystem::path profile;
    std::string script;
    int frames = 3;
    int width = 1280;
    int height = 720;

    // Runs the client and loads its screenshot (empty when it failed).
    Picture Shoot(const std::filesystem::path& shot) const {
        // The GL and D-Bus libraries that SDL loads keep a few allocations until exit; the leak
        // checker of a sanitizer build would count them against the client.
        std::string size = std::to_string(width) + "x" + std::to_string(height);
        std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 " + size +
                              "x24' " + std::string(DRAVENTA_BINARY_DIR) +
                              "/apps/draventa/draventa --content " + content + " --scene " + scene +
                              " --profile " + profile.string() + " --screenshot " + shot.string() +
                              " --frames " + std::to_string(frames) + " --width " +
                              std::to_string(width) + " --height " + std::to_string(height) +
                              (script.empty() ? "" : " --script " + script) + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Load(shot.string());
    }
};

TEST(DesktopClient, ScreenshotShowsTheSceneAndItsPanel) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    ClientRun run;
    run.scene = "ColorTest";
    run.profile = dir.Path() / "profile";
    Picture picture = run.Shoot(dir.Path() / "shot.png");
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    // The red box stands left of centre, the blue ball right of it, the yellow panel top left.
    glm::vec3 red = picture.MeanAround(440, 330);
    glm::vec3 blue = picture.MeanAround(835, 330);
    glm::vec3 panel = picture.MeanAround(60, 40);
    glm::vec3 sky = picture.MeanAround(640, 150);
    EXPECT_GT(red.x, 150);
    EXPECT_LT(red.z, 60);
    EXPECT_GT(blue.z, 150);
    EXPECT_LT(blue.x, 60);
    EXPECT_GT(panel.x, 200);
    EXPECT_GT(panel.y, 200);
    EXPECT_LT(panel.z, 60);
    EXPECT_LT(sky.x + sky.y + sky.z, 120);
    // The label's dark letters sit inside the panel.
    bool letters = false;
    for (int x = 120; x < 220 && !letters; ++x)
        for (int y = 45; y < 75 && !letters; ++y)
            letters = picture.MeanAround(x, y, 0).z < 80 && picture.MeanAround(x, y, 0).x < 120;
    EXPECT_TRUE(letters);
}

// The small interface fixture, shot once early (frame 3) and once later (frame 40) for the
// whole suite.
class DesktopInterface : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!HaveXvfb()) return;
        testing_support::TempDir dir;
        early_ = Shoot(dir, 3);
        late_ = Shoot(dir, 40);
    }
    static Picture Shoot(const testing_support::TempDir& dir, int frames) {
        ClientRun run;
        run.scene = "UiTest";
        run.profile = dir.Path() / "profile";
        run.frames = frames;
        return run.Shoot(dir.Path() / ("ui" + std::to_string(frames) + ".png"));
    }
    void SetUp() override {
        if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
        ASSERT_EQ(early_.width, 1280);
        ASSERT_EQ(late_.width, 1280);
    }
    static inline Picture early_;
    static inline Picture late_;
    // The fixture's background colour, in 8-bit channels.
    const glm::vec3 background{25.5f, 25.5f, 38.25f};
};

TEST_F(DesktopInterface, TheLabelsGlyphsAreDrawnInsideItsRectangle) {
    const Picture& picture = early_;
    int lit = 0;
    for (int y = 40; y < 120; ++y)
        for (int x = 40; x < 520; ++x) lit += picture.At(x, y).x > 200 ? 1 : 0;
    // Letters cover part of the box, not none of it and not all of it.
    EXPECT_GT(lit, 1500);
    EXPECT_LT(lit, 480 * 80 / 2);
    EXPECT_TRUE(Near(picture.At(600, 80), background)) << "text spilled beyond its rectangle";
}

TEST_F(DesktopInterface, TheRoundedButtonsCornerShowsTheBackground) {
    const Picture& picture = early_;
    // The button spans x 40..280 and y 560..680 from the top left.
    glm::vec3 face = picture.MeanAround(160, 610);
    EXPECT_GT(face.y, 150);
    EXPECT_LT(face.x, 120);
    EXPECT_TRUE(Near(picture.At(41, 561), background));
    EXPECT_TRUE(Near(picture.At(278, 561), background));
    EXPECT_TRUE(Near(picture.At(41, 678), background));
    EXPECT_GT(picture.At(160, 563).y, 120) << "the straight top edge is part of the face";
}

TEST_F(DesktopInterface, ARadialFillGrowsClockwiseFromTheTop) {
    const Picture& picture = early_;
    // Three quarters of the dial (x 1120..1240, y 460..580) are filled; the top-left one is not.
    EXPECT_TRUE(Near(picture.At(1150, 490), background));
    for (glm::ivec2 filled : {glm::ivec2(1210, 490), glm::ivec2(1210, 550), glm::ivec2(1150, 550)})
        EXPECT_GT(picture.At(filled.x, filled.y).z, 200) << filled.x << "," << filled.y;
}

TEST_F(DesktopInterface, ThePopupRisesBetweenTwoFrames) {
    auto gold = [](glm::vec3 c) { return c.x > 200 && c.y > 140 && c.z < 90; };
    float early = early_.MeanRowOf(440, 0, 840, 440, gold);
    float late = late_.MeanRowOf(440, 0, 840, 440, gold);
    ASSERT_GT(early, 0);
    ASSERT_GT(late, 0);
    // 37 frames of 1/60 s at 240 pixels a second.
    EXPECT_NEAR(early - late, 148, 12);
}

// The house as a player first sees it, then at two window shapes once the tutorial was seen.
TEST(DesktopClient, TheHouseShowsItsInterfaceAtTwoWindowSizes) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    ClientRun run;
    run.content = DRAVENTA_CONTENT_DIR;
    run.scene = "Game";
    run.profile = dir.Path() / "profile";
    run.frames = 120;
    Picture first = run.Shoot(dir.Path() / "first.png");
    ASSERT_EQ(first.width, 1280);
    // The tutorial's Play button, below the middle (its label's letters sit in its centre).
    glm::vec3 play = first.MeanAround(560, 360 + 140, 4);
    EXPECT_GT(play.y, 150);
    EXPECT_LT(play.x, 120);

    for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720)}) {
        run.width = size.x;
        run.height = size.y;
        Picture shot = run.Shoot(dir.Path() / ("house" + std::to_string(size.x) + ".png"));
        ASSERT_EQ(shot.width, size.x);
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        float s = static_cast<float>(size.y) / 720;
        auto at = [&](float x, float fromBottom) {
            return shot.MeanAround(static_cast<int>(x * s),
                                   size.y - static_cast<int>(fromBottom * s), 1);
        };
        auto fromRight = [&](float x) { return static_cast<float>(size.x) / s - x; };
        // The joystick: a light ring around a see-through middle and a white knob.
        for (glm::vec2 onRing : {glm::vec2(280, 180), glm::vec2(180, 280), glm::vec2(80, 180)})
            EXPECT_GT(glm::compMin(at(onRing.x, onRing.y)), 170) << onRing.x << "," << onRing.y;
        EXPECT_LT(glm::compMax(at(250, 180)), 215) << "a solid square instead of a ring";
        EXPECT_GT(glm::compMin(at(180, 180)), 200) << "the knob";
        // The jump button is green below its label; the home button orange beside its icon.
        glm::vec3 jump = at(fromRight(96), 96 - 45);
        EXPECT_GT(jump.y, 150);
        EXPECT_LT(jump.x, 120);
        glm::vec3 home = at(52 - 30, 720 - 52);
        EXPECT_GT(home.x, 200);
        EXPECT_LT(home.z, 100);
        // The score's digits at the top middle are drawn light on the room.
        int lit = 0;
        for (int y = static_cast<int>(14 * s); y < static_cast<int>(58 * s); ++y)
            for (int x = size.x / 2 - 20; x < size.x / 2 + 20; ++x)
                lit += glm::compMin(shot.At(x, y)) > 230 ? 1 : 0;
        EXPECT_GT(lit, 40);
    }
}

// Whether a player sees something of an object: a picture, a button, a coloured panel, the
// joystick or a text that is not empty.
bool Shows(const engine::GameObject& object) {
    if (!object.activeInHierarchy() || object.IsBeingDestroyed()) return false;
    const auto* image = object.GetComponent<engine::Image>();
    const auto* panel = object.GetComponent<engine::Panel>();
    const auto* label = object.GetComponent<engine::Text>();
    return (image && image->enabled()) || object.GetComponent<engine::Button>() ||
           (panel && panel->color.a > 0) || object.GetComponent<engine::OnScreenJoystick>() ||
           (label && !label->text.empty());
}

bool Overlap(glm::vec4 a, glm::vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// The house's interface on screens of several shapes: 16:9 small and large, 4:3 and 21:9.
class HouseLayout : public place_testing::FreshProcess,
                    public testing::WithParamInterface<glm::vec2> {
protected:
    void SetUp() override {
        FreshProcess::SetUp();
        game::InstallGame(runtime);
        runtime.input().SetScreenSize(GetParam());
        std::vector<std::string> problems;
        ASSERT_TRUE(runtime.scenes().LoadNow("Game", &problems))
            << testing::PrintToString(problems);
        Step();
    }
    void Step() {
        for (int i = 0; i < 3; ++i) runtime.Tick(0.02f);
    }
    engine::GameObject& Object(std::string_view path) {
        engine::GameObject* object = runtime.activeScene()->FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // Every shown widget among the children of an object lies on screen, and apart from the
    // panels, which open over the rest, no two overlap.
    void ExpectChildrenFitApart(std::string_view path) {
        std::vector<std::pair<std::string, glm::vec4>> shown;
        for (engine::Transform* child : Object(path).transform().children()) {
            const engine::GameObject& widget = child->gameObject();
            if (!Shows(widget)) continue;
            glm::vec4 r = engine::UiRect::RectOf(widget);
            ExpectOnScreen(widget.name, r);
            if (!widget.GetComponent<engine::Panel>()) shown.emplace_back(widget.name, r);
        }
        glm::vec2 screen = GetParam();
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
                    << shown[i].first << " overlaps " << shown[j].first << " at " << screen.x << "x"
                    << screen.y;
    }
    void ExpectOnScreen(const std::string& name, glm::vec4 r) {
        glm::vec2 screen = GetParam();
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.z <= screen.x + 0.5f &&
                    r.y + r.w <= screen.y + 0.5f)
            << name << " is cut off at " << screen.x << "x" << screen.y;
    }
    engine::Runtime runtime{engine::RuntimeOptions{DRAVENTA_CONTENT_DIR, 1}};
};

TEST_P(HouseLayout, TheFirstVisitsTutorialFits) {
    EXPECT_TRUE(Object("Canvas/TutorialPanel").activeSelf());
    ExpectChildrenFitApart("Canvas");
    ExpectChildrenFitApart("Canvas/TutorialPanel");
}

TEST_P(HouseLayout, ThePlayingScreenAndEachPanelFitWithoutOverlapping) {
    ASSERT_TRUE(engine::Button::Press(*runtime.activeScene(), "StartButton"));
    Object("Canvas/ActionButton").SetActive(true);
    Step();
    ExpectChildrenFitApart("Canvas");
    for (const char* panel :
         {"Canvas/MissionPanel", "Canvas/LevelUnlockedPanel", "Canvas/TimeTrialPanel",
          "Canvas/TimeTrialCompletePanel", "Canvas/MissionCompletePopup"}) {
        Object(panel).SetActive(true);
        Step();
        ExpectChildrenFitApart(panel);
        Object(panel).SetActive(false);
    }
}

TEST_P(HouseLayout, TheMissionListStacksItsRowsAndScrolls) {
    ASSERT_TRUE(engine::Button::Press(*runtime.activeScene(), "MissionButton"));
    Step();
    ASSERT_TRUE(Object("Canvas/MissionPanel").activeSelf());
    ExpectChildrenFitApart("Canvas/MissionPanel/List/Content");
    engine::Transform& rows = Object("Canvas/MissionPanel/List/Content").transform();
    ASSERT_GE(rows.childCount(), 6) << "every mission of the house has its row";
    // Every row shows once the list is scrolled to the bottom, the last one inside the list.
    auto& list = *Object("Canvas/MissionPanel/List").GetComponent<engine::ScrollList>();
    list.ScrollTo(0);
    glm::vec4 area = engine::UiRect::RectOf(list.gameObject());
    glm::vec4 last = engine::UiRect::RectOf(rows.children().back()->gameObject());
    EXPECT_GE(last.y, area.y - 0.5f);
    ASSERT_TRUE(engine::Button::Press(*runtime.activeScene(), "CloseButton"));
    Step();
    EXPECT_FALSE(Object("Canvas/MissionPanel").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Screens, HouseLayout,
                         testing::Values(glm::vec2(1280, 720), glm::vec2(1024, 768),
                                         glm::vec2(960, 540), glm::vec2(2560, 1080),
                                         glm::vec2(2560, 1440)));

TEST(DesktopClient, FramesWithoutAScreenshotQuitAfterThem) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    // Without the frame limit the client would run until the time limit kills it.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a " +
                          std::string(DRAVENTA_BINARY_DIR) +
                          "/apps/draventa/draventa --content " DRAVENTA_FIXTURES_DIR
                          "/content --scene ColorTest --frames 5 --profile " +
                          (dir.Path() / "profile").string() + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(DesktopClient, EscapeOnTheStartMenuEndsTheProgram) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    const std::filesystem::path script = dir.Path() / "escape.jsonl";
    std::ofstream(script) << R"({"wait": 1})" "\n" R"({"key": "escape", "seconds": 0.05})" "\n";
    // Far more frames than the script needs: only the quit can end the run in time.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a " +
                          std::string(DRAVENTA_BINARY_DIR) +
                          "/apps/draventa/draventa --scene DavIruStart --fixed-step --frames 100000 "
                          "--script " + script.string() + " --profile " +
                          (dir.Path() / "profile").string() + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(DesktopClient, NoDisplayGivesOneClearMessage) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 " +
                          std::string(DRAVENTA_BINARY_DIR) +
                          "/apps/draventa/draventa --content " DRAVENTA_FIXTURES_DIR
                          "/content --scene ColorTest"
                          " --profile /tmp/draventa-no-display --screenshot /tmp/none.png 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = pclose(pipe);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(output.find("no display"), std::string::npos) << output;
}

TEST(DesktopClient, TheStartMenuShowsThePetTheCarouselAndTheCounters) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    ClientRun run;
    run.content = DRAVENTA_CONTENT_DIR;
    run.scene = "DavIruStart";
    run.profile = dir.Path() / "profile";
    Picture picture = run.Shoot(dir.Path() / "menu.png");
    ASSERT_EQ(picture.width, 1280);
    // The orange cat Sammy stands in the middle on the lawn, between the two carousel arrows,
    // under the light coin counters.
    glm::vec3 pet = picture.MeanAround(640, 380, 4);
    glm::vec3 lawn = picture.MeanAround(300, 500);
    glm::vec3 arrow = picture.MeanAround(90, 340, 4);
    glm::vec3 counters = picture.MeanAround(1110, 30, 4);
    EXPECT_GT(pet.x, 180);
    EXPECT_GT(pet.x, pet.z + 80) << "orange";
    EXPECT_GT(lawn.y, lawn.x + 20) << "green";
    EXPECT_GT(arrow.x + arrow.y + arrow.z, 600) << "a light button";
    EXPECT_GT(counters.x + counters.y + counters.z, 650) << "the counters' light panel";
}

// The photo panel's picture comes from the window: the pet on its lawn, not a black square.
TEST(DesktopClient, ThePhotoPanelWritesWhatTheWindowShows) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    std::filesystem::path script = dir.Path() / "photo.jsonl";
    std::FILE* file = std::fopen(script.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(
        "{\"wait\": 0.5}\n{\"tap\": \"PhotoButton\", \"seconds\": 3}\n{\"wait\": 0.5}\n"
        "{\"tap\": \"TakePhotoButton\", \"seconds\": 3}\n{\"wait\": 0.5}\n",
        file);
    std::fclose(file);
    ClientRun run;
    run.content = DRAVENTA_CONTENT_DIR;
    run.scene = "DavIruStart";
    run.profile = dir.Path() / "profile";
    run.script = script.string();
    run.frames = 200;
    run.Shoot(dir.Path() / "after.png");
    std::filesystem::path photo;
    for (const auto& entry : std::filesystem::directory_iterator(run.profile))
        if (entry.path().string().ends_with("_photo.png")) photo = entry.path();
    ASSERT_FALSE(photo.empty()) << "no photo in the profile folder";
    Picture picture = Load(photo.string());
    ASSERT_GT(picture.width, 0);
    glm::vec3 middle = picture.MeanAround(picture.width / 2, picture.height / 2, 20);
    EXPECT_GT(middle.x + middle.y + middle.z, 150) << "the photo is dark";
}

}  // namespace

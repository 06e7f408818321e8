#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <glm/glm.hpp>

#include <cstdlib>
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
};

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

TEST(DesktopClient, ScreenshotShowsTheSceneAndItsPanel) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    std::string shot = (dir.Path() / "shot.png").string();
    // The GL and D-Bus libraries that SDL loads keep a few allocations until exit; the leak checker
    // of a sanitizer build would count them against the client.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' " +
                          std::string(DRAVENTA_BINARY_DIR) +
                          "/apps/draventa/draventa --content " DRAVENTA_FIXTURES_DIR
                          "/content --scene ColorTest" +
                          " --profile " + (dir.Path() / "profile").string() + " --screenshot " +
                          shot + " --frames 3 --width 1280 --height 720";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Picture picture = Load(shot);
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
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    std::string shot = (dir.Path() / "menu.png").string();
    std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' " +
                          std::string(DRAVENTA_BINARY_DIR) +
                          "/apps/draventa/draventa --scene DavIruStart --profile " +
                          (dir.Path() / "profile").string() + " --screenshot " + shot +
                          " --frames 3 --width 1280 --height 720";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Picture picture = Load(shot);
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

}  // namespace

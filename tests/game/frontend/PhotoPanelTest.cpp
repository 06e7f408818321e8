/*
 * Checks the menu's photo panel from capture to file. PlainScreen takes the place of the display,
 * a temporary folder takes the place of the profile, and TakePhoto runs one photo through the
 * panel. Both are registered as services of the menu's runtime before the first photo.
 */
#include "engine/device/ScreenCapture.h"
#include "game/services/PersistentDataFolder.h"
#include "tests/game/frontend/MenuFixture.h"
#include "tests/support/TempDir.h"

#include <stb_image.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace {

// A screen of one colour, as the desktop client's capture would read it.
class PlainScreen : public engine::ScreenCapture {
public:
    engine::CaptureResult Capture() override {
        engine::PixelImage image{1280, 720, 3, {}};
        // Three bytes for each of the 1280 x 720 pixels, 2,764,800 in all.
        image.pixels.assign(1280 * 720 * 3, 200);
        return {image, ""};
    }
};

class PhotoPanelTest : public menu_testing::FreshMenuProcess {
protected:
    // Takes a photo and returns its file name after the frame it is taken in.
    std::string TakePhoto(menu_testing::Menu& menu) {
        menu.ui().ShowPhotoPanel();
        menu.ui().TakePhoto();
        // The photo is made during this frame, so the file name is read only after it.
        menu.Step();
        return menu.ui().photoFilename;
    }

    testing_support::TempDir profile_;
};

TEST_F(PhotoPanelTest, ThePhotoIsAPngOfThePanelInTheProfileFolder) {
    menu_testing::Menu menu;
    menu.runtime().services().Set<engine::ScreenCapture>(std::make_shared<PlainScreen>());
    menu.runtime().services().Set(
        std::make_shared<game::PersistentDataFolder>(game::PersistentDataFolder{profile_.Path()}));

    const std::string first = TakePhoto(menu);
    // The number before "_photo.png" runs from 1 to 99 without a leading zero.
    EXPECT_TRUE(std::regex_match(first, std::regex("([1-9]|[1-9][0-9])_photo\\.png"))) << first;
    std::ifstream in(profile_.Path() / first, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    int width = 0, height = 0, channels = 0;
    // A requested channel count of 0 keeps the file's own, so the 3 checked below is what was
    // written.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                             &height, &channels, 0);
    ASSERT_NE(decoded, nullptr);
    stbi_image_free(decoded);
    // The size of the panel, not of the 1280 x 720 screen.
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 300);
    EXPECT_EQ(channels, 3);
    EXPECT_TRUE(menu.Shown("UI/Photo/Saved"));

    std::string second = TakePhoto(menu);
    // A new photo can draw the number of the last one, so it is taken again, up to 20 times. Only
    // under a different name can the old file be seen to go.
    for (int tries = 0; second == first && tries < 20; ++tries) second = TakePhoto(menu);
    ASSERT_NE(second, first);
    EXPECT_FALSE(std::filesystem::exists(profile_.Path() / first)) << "the old photo goes";
    EXPECT_TRUE(std::filesystem::exists(profile_.Path() / second));
}

TEST_F(PhotoPanelTest, WithoutADisplayNoPhotoIsMadeUp) {
    menu_testing::Menu menu;
    // Only the folder is registered, no capture, so the photo has to fail without leaving a file.
    menu.runtime().services().Set(
        std::make_shared<game::PersistentDataFolder>(game::PersistentDataFolder{profile_.Path()}));
    TakePhoto(menu);
    EXPECT_TRUE(std::filesystem::is_empty(profile_.Path()));
    EXPECT_FALSE(menu.Shown("UI/Photo/Saved"));
    EXPECT_TRUE(log_.Contains("no display"));
}

}  // namespace

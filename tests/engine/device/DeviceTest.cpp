/*
 * Checks the device services without a real device. Generated images are written as PNG files and
 * decoded again with stb_image, an independent reader, so a mistake in the encoder cannot cancel
 * itself out. Screen capture and device options are exercised on an empty Services object.
 */
#include "engine/core/Services.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/PngEncoder.h"
#include "engine/device/ScreenCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>
#include <iterator>

namespace {

// Pixels are stored row by row with channels side by side. Values differ between neighbours, so
// swapped axes or channels would show. The largest sum, 200 + 40 + 21 = 261, wraps to 5 in a byte,
// which is harmless as the same bytes are compared later.
engine::PixelImage Gradient(int channels) {
    engine::PixelImage image{5, 3, channels, {}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < channels; ++c)
                image.pixels.push_back(static_cast<uint8_t>(x * 50 + y * 20 + c * 7));
    return image;
}

TEST(PngEncoderTest, AWrittenPngReadsBackWithTheSamePixels) {
    testing_support::TempDir dir;
    for (int channels : {3, 4}) {
        engine::PixelImage image = Gradient(channels);
        auto file = dir.Path() / ("shot" + std::to_string(channels) + ".png");
        std::string error;
        ASSERT_TRUE(engine::WritePng(image, file, &error)) << error;
        std::ifstream stream(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), {});
        int width = 0, height = 0, found = 0;
        // The final 0 asks for the channels stored in the file. A fixed number would convert the
        // pixels.
        stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                 &width, &height, &found, 0);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(width, 5);
        EXPECT_EQ(height, 3);
        EXPECT_EQ(found, channels);
        EXPECT_EQ(std::vector<uint8_t>(decoded, decoded + image.pixels.size()), image.pixels);
        stbi_image_free(decoded);
    }
    std::string error;
    // A 2 by 2 image with 3 channels needs 12 bytes and gets 3, so it must be refused.
    EXPECT_FALSE(
        engine::WritePng(engine::PixelImage{2, 2, 3, {1, 2, 3}}, dir.Path() / "bad.png", &error));
    EXPECT_TRUE(engine::EncodePng(engine::PixelImage{}).empty());
}

TEST(ScreenCaptureTest, HeadlessCaptureSaysThereIsNoDisplay) {
    // No display is put into these services, which is what makes the capture headless.
    engine::Services services;
    engine::CaptureResult result = engine::ScreenCapture::Screen(services);
    EXPECT_FALSE(result.image);
    EXPECT_EQ(result.problem, "no display");
}

TEST(DeviceInfoTest, OptionsSetMemoryAndQualityAndRefuseBadValues) {
    engine::Services services;
    engine::DeviceInfo& device = engine::DeviceInfo::Of(services);
    // Both calls must give the same object, otherwise options set through one reference would be
    // lost to other users.
    EXPECT_EQ(&device, &engine::DeviceInfo::Of(services));
    EXPECT_EQ(device.SetOption("--memory-mb", "512"), "");
    EXPECT_EQ(device.memoryMb, 512);
    EXPECT_EQ(device.SetOption("--quality", "Low"), "");
    // Quality can be given by name or by number: "Low" is level 1, and "5" is the level called
    // Ultra.
    EXPECT_EQ(device.qualityLevel, 1);
    EXPECT_EQ(device.SetOption("--quality", "5"), "");
    EXPECT_EQ(device.qualityName(), "Ultra");
    struct Case {
        const char* option;
        const char* value;
        const char* problem;
    };
    // "512MB" starts with a valid number, so the whole text has to be numeric, and 12 is a number
    // that is still refused.
    const Case bad[] = {{"--memory-mb", "lots", "--memory-mb: expected megabytes"},
                        {"--memory-mb", "12", "--memory-mb"},
                        {"--memory-mb", "512MB", "--memory-mb"},
                        {"--quality", "9", "--quality: expected a level from 0 to 5"},
                        {"--quality", "Best", "--quality"},
                        {"--speed", "1", "unknown device option '--speed'"}};
    for (const Case& c : bad) {
        SCOPED_TRACE(c.value);
        EXPECT_NE(device.SetOption(c.option, c.value).find(c.problem), std::string::npos);
    }
    // The refused values must leave the last accepted ones in place.
    EXPECT_EQ(device.memoryMb, 512);
    EXPECT_EQ(device.qualityLevel, 5);
}

}  // namespace

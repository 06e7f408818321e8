/*
 * Checks which addresses the desktop share sheet accepts as web links, and where it puts a shared
 * picture.
 */
#include "engine/device/PixelImage.h"
#include "platform/share/DesktopShareSheet.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopShareSheetTest, OpensOnlyPlainWebLinks) {
    for (const char* url : {"https://play.example/store?id=draventa", "http://example.org/a"})
        EXPECT_TRUE(platform::DesktopShareSheet::IsWebLink(url)) << url;
    // The scheme alone does not decide: two of the refused addresses start with https but contain
    // a space or a quote.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm",
                            "https://a b", "https://x\"; rm -rf /", "mailto:a@b", ""})
        EXPECT_FALSE(platform::DesktopShareSheet::IsWebLink(url)) << url;
}

TEST(DesktopShareSheetTest, ASharedPictureGoesIntoTheProfileAndSaysWhere) {
    testing_support::TempDir profile;
    platform::DesktopShareSheet sheet(profile.Path());
    // The byte count must match the dimensions: 2 x 2 x 3 = 12.
    engine::PixelImage image{2, 2, 3, std::vector<uint8_t>(12, 200)};
    const std::string first = sheet.ShareImage("My pet!", image);
    const std::string second = sheet.ShareImage("My pet again!", image);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second) << "a second share keeps the first picture";
    EXPECT_EQ(std::filesystem::path(first).parent_path(), profile.Path() / "shared");
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
    // Without a profile folder there is nowhere to write, which the empty path reports.
    EXPECT_EQ(platform::DesktopShareSheet(std::nullopt).ShareImage("x", image), "");
}

}  // namespace

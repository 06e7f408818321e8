/*
 * Checks the sound of the desktop client from outside, by running the built program and measuring
 * what it would have sent to the sound card. A shell command starts the client under a virtual
 * display, and the raw file it leaves is reduced to one number, the peak sample, which the tests
 * compare with limits. Each run has its own temporary folder, so no profile or sound file carries
 * over to the next. Without xvfb-run the tests skip.
 */
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the client on a scene for a number of frames with SDL's disk audio driver, which writes
// the mixed output (32-bit float mono) to a file; returns the loudest sample written, or -1 when
// nothing was written.
float LoudestSampleOfARun(const std::string& content, const std::string& scene,
                          const std::string& extraArguments, int frames) {
    testing_support::TempDir dir;
    std::string output = (dir.Path() / "sound.raw").string();
    std::string command =
        "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + output +
        " ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 640x480x24' " DRAVENTA_BINARY_DIR
        "/apps/draventa/draventa --content " +
        content + " --scene " + scene + " --profile " + (dir.Path() / "profile").string() +
        " --screenshot " + (dir.Path() / "shot.png").string() + " --frames " +
        std::to_string(frames) + " --width 640 --height 480 " + extraArguments + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(output, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    // A missing file reads as no bytes and also ends here, so -1 stays distinct from 0, a
    // recording that is silent.
    if (bytes.size() < sizeof(float)) return -1;
    // The division drops an incomplete last sample: 10 bytes give 2 floats.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float),
                reinterpret_cast<char*>(samples.data()));
    float loudest = 0;
    // A NaN would lose the comparison in std::max and go unnoticed, so a sample that is not finite
    // counts as 1e9 and breaks the silence check and the upper limit.
    for (float s : samples) loudest = std::max(loudest, std::isfinite(s) ? std::abs(s) : 1e9f);
    return loudest;
}

bool HasVirtualDisplay() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

TEST(DesktopAudio, AToneReachesTheSoundCardAndMuteKeepsItSilent) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    struct Case {
        const char* arguments;
        bool audible;
    };
    for (const Case& c : {Case{"", true}, Case{"--mute", false}}) {
        SCOPED_TRACE(c.arguments);
        float loudest =
            LoudestSampleOfARun(DRAVENTA_FIXTURES_DIR "/content", "ToneTest", c.arguments, 60);
        ASSERT_GE(loudest, 0) << "the disk audio driver wrote nothing";
        if (c.audible)
            EXPECT_GT(loudest, 0.2f);
        else
            EXPECT_EQ(loudest, 0.0f);
    }
}

TEST(DesktopAudio, ABumpInTheHouseSoundsOverTheMusic) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string bump = "--script " DRAVENTA_FIXTURES_DIR "/scripts/house-bump.jsonl";
    // Before the pet reaches the vase only the music plays, well below the bump's thud.
    float musicOnly = LoudestSampleOfARun(DRAVENTA_CONTENT_DIR, "Game", bump, 60);
    // This run starts the script again from a new profile, so its peak covers the opening music
    // too; the gap between 0.4 and 0.6 tells the thud from the music.
    float withBump = LoudestSampleOfARun(DRAVENTA_CONTENT_DIR, "Game", bump, 250);
    EXPECT_GT(musicOnly, 0.02f);
    EXPECT_LT(musicOnly, 0.4f);
    EXPECT_GT(withBump, 0.6f);
}

}  // namespace

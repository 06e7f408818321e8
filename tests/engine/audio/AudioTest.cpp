/*
 * Tests sound playback at several levels: AudioSource components in a scene, the mixer on its own,
 * the WAV encoder and decoder, and the sound files of the content directory. The scene tests
 * advance simulated time and ask what is still playing, so no one has to listen. The mixer test
 * compares rendered samples with values worked out by hand. Clip names such as tone:440:0.5 make a
 * sound without a file, with the length in seconds last.
 */
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

using testing_support::SceneHarness;

TEST(AudioSourceTest, PlayingEndsAfterTheClipLengthAtItsPitch) {
    SceneHarness h(R"({"objects": [
        {"name": "Meow", "components": [{"type": "AudioSource", "clip": "tone:440:0.5"}]},
        {"name": "Purr", "components": [{"type": "AudioSource", "clip": "tone:80:0.5",
            "pitch": 2, "playOnAwake": false}]},
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "silence:0.3",
            "loop": true}]}
    ]})",
                   SceneHarness::EngineOnly());
    auto& meow = h.Get<engine::AudioSource>("Meow");
    auto& purr = h.Get<engine::AudioSource>("Purr");
    EXPECT_EQ(meow.clipLength(), 0.5f);
    EXPECT_TRUE(meow.isPlaying());
    EXPECT_FALSE(purr.isPlaying());
    purr.Play();
    // purr lasts 0.5 s at pitch 2, so it ends after 0.25 s: still playing at 0.24 s, over at 0.26
    // s. The next two runs bring the time to 0.48 and 0.50 s, either side of the end of meow.
    h.RunSeconds(0.24f);
    EXPECT_TRUE(purr.isPlaying());
    h.RunSeconds(0.02f);
    EXPECT_FALSE(purr.isPlaying());
    h.RunSeconds(0.22f);
    EXPECT_TRUE(meow.isPlaying());
    h.RunSeconds(0.02f);
    EXPECT_FALSE(meow.isPlaying());
    h.RunSeconds(2);
    EXPECT_TRUE(h.Get<engine::AudioSource>("Music").isPlaying());
    // Only the looping music is left, so voices that ended no longer count.
    EXPECT_EQ(engine::AudioMixer::Of(h.runtime().context()).voiceCount(), 1);
}

TEST(AudioSourceTest, OneShotsPlayOverTheMainClipAndMissingClipsWarnOnce) {
    engine::LogCapture capture;
    SceneHarness h(R"({"objects": [{"name": "CharController", "components": [
        {"type": "AudioSource", "playOnAwake": false}]}]})",
                   SceneHarness::EngineOnly());
    auto& source = h.Get<engine::AudioSource>("CharController");
    source.PlayOneShot("tone:600:0.1");
    source.PlayOneShot("tone:600:0.3", 0.5f);
    source.PlayOneShot("sounds/none.wav");
    source.PlayOneShot("sounds/none.wav");
    // The two missing files add nothing to the count, and one-shots do not make isPlaying true, as
    // that follows the main clip.
    EXPECT_EQ(source.oneShotCount(), 2);
    EXPECT_FALSE(source.isPlaying());
    // At 0.2 s the 0.1 s tone has ended and the 0.3 s tone has not; at 0.4 s both are over.
    h.RunSeconds(0.2f);
    EXPECT_EQ(source.oneShotCount(), 1);
    h.RunSeconds(0.2f);
    EXPECT_EQ(source.oneShotCount(), 0);
    EXPECT_EQ(capture.CountContaining("'CharController': no clip named 'no sound file"), 1);
}

TEST(AudioMixerTest, MixesVoicesAtTheirVolumeUnderTheListenerVolume) {
    auto clip = std::make_shared<engine::AudioClip>();
    // The clip has the same rate as the render call below, so one sample of it fills one frame of
    // output.
    clip->sampleRate = 100;
    clip->samples = {0.5f, 0.5f, 0.5f, 0.5f};
    engine::AudioMixer mixer;
    mixer.Start(clip, {0.5f, 1, false});
    int looped = mixer.Start(clip, {1, 1, true});
    mixer.SetListenerVolume(0.5f);
    std::vector<float> out(6);
    mixer.Render(out.data(), 6, 100);
    // Both voices sound for four frames: (0.5 * 0.5 + 0.5 * 1) * 0.5 = 0.375. Then the looped one
    // goes on alone: 0.5 * 1 * 0.5 = 0.25. These values are exact in binary, so they can be
    // compared without a tolerance.
    EXPECT_EQ(out, (std::vector<float>{0.375f, 0.375f, 0.375f, 0.375f, 0.25f, 0.25f}));
    EXPECT_EQ(mixer.voiceCount(), 1);  // the one-shot ran out
    mixer.Stop(looped);
    // The buffer still holds the last mix, so zeros show that Render overwrites it even with no
    // voices.
    mixer.Render(out.data(), 6, 100);
    EXPECT_EQ(out, std::vector<float>(6, 0.0f));
}

TEST(WavFileTest, EncodedClipsDecodeBackAndBadFilesAreRefused) {
    engine::AudioClip clip;
    clip.sampleRate = 8000;
    clip.samples = {0, 0.5f, -0.5f, 1, -1};
    std::vector<uint8_t> bytes = engine::EncodeWav(clip);
    std::string error;
    auto decoded = engine::DecodeWav(bytes, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->sampleRate, 8000);
    // Must stop on a mismatch, because the loop below indexes both lists by the length of the
    // first.
    ASSERT_EQ(decoded->samples.size(), clip.samples.size());
    for (size_t i = 0; i < clip.samples.size(); ++i)
        EXPECT_NEAR(decoded->samples[i], clip.samples[i], 1e-4f);

    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    // Each case damages one part of the WAV layout: the end of the sample data, the format code at
    // byte 20, the channel count at byte 22, or the WAVE mark at byte 8.
    const Case cases[] = {
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 4); }},
        {"unknown encoding", [](std::vector<uint8_t>& b) { b[20] = 0x55; }},
        {"no channels", [](std::vector<uint8_t>& b) { b[22] = 0; }},
        {"not a wave", [](std::vector<uint8_t>& b) { b[8] = 'X'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps the damage from adding up, and clearing the error keeps
        // an old message from passing the check.
        std::vector<uint8_t> spoilt = bytes;
        c.spoil(spoilt);
        error.clear();
        EXPECT_FALSE(engine::DecodeWav(spoilt, &error));
        EXPECT_FALSE(error.empty());
    }
    // Four bytes are too few for a header, so the decoder must check the size before it reads
    // further.
    EXPECT_FALSE(engine::DecodeWav({'R', 'I', 'F', 'F'}, &error));
}

TEST(GeneratedSoundsTest, EverySoundOfTheHouseLoadsAndAButtonClickPlaysOne) {
    SceneHarness h(R"({"objects": [
        {"name": "UiSounds", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "Home", "components": [{"type": "Button", "onClick": [
            {"target": "UiSounds", "operation": "PlayOneShot", "argument": "sounds/Click.wav"}]}]}
    ]})",
                   SceneHarness::EngineOnly());
    auto& library = engine::AudioClipLibrary::Of(h.scene().context());
    int sounds = 0;
    // Walks the directory instead of a fixed list, so a newly added file is tested too, and one
    // that does not decode as a sound fails here.
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(DRAVENTA_CONTENT_DIR) / "sounds")) {
        SCOPED_TRACE(file.path().string());
        std::string error;
        auto clip = library.Get("sounds/" + file.path().filename().string(), &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GT(clip->length(), 0.02f);
        ++sounds;
    }
    EXPECT_GE(sounds, 10);
    // The press goes through the onClick entry of Home, which calls PlayOneShot on UiSounds; the
    // count below shows that the clip started.
    ASSERT_TRUE(engine::Button::Press(h.scene(), "Home"));
    EXPECT_EQ(h.Get<engine::AudioSource>("UiSounds").oneShotCount(), 1);
}

}  // namespace

/*
 * Covers three small menu components: the sound switch, the rating question and the leaderboard
 * panel. Each test builds a scene with just the objects that component refers to, puts in
 * recording or local services where it needs them, and triggers it by message or by activation.
 * Results are read from the scene, the service and the settings.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "platform/leaderboard/LocalLeaderboard.h"
#include "platform/rating/RecordingRatingPrompt.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

class UiHelpersTest : public place_testing::FreshProcess {};

TEST_F(UiHelpersTest, TheSoundSwitchStartsOnAndOnePressStopsTheMusic) {
    testing_support::SceneHarness harness(R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"},
                                                          {"type": "AudioSource", "clip": "silence:1"}]},
      {"name": "Icon", "components": [{"type": "Image"}]},
      {"name": "Sound", "components": [{"type": "SoundToggle", "SoundOnSprite": "icons/sound_on.png",
                                        "SoundOffSprite": "icons/sound_off.png", "SoundIcon": "Icon"}]}
    ]})");
    harness.Step();
    auto& music = harness.Get<engine::AudioSource>("Camera");
    EXPECT_TRUE(music.isPlaying());
    // The icon shows the opposite of the present state: the off sprite while music plays, and the
    // on sprite once it is silent.
    EXPECT_EQ(harness.Get<engine::Image>("Icon").sprite, "icons/sound_off.png");
    // Calls the component's method by name, so a renamed ChangeSound would show up here and not at
    // compile time.
    harness.scene().Find("Sound")->SendMessage("ChangeSound");
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(harness.Get<engine::Image>("Icon").sprite, "icons/sound_on.png");
    EXPECT_FALSE(game::SettingsStore::Get(game::SettingsKeys::SoundOnPref));
}

TEST_F(UiHelpersTest, ALowRatingNeverOpensTheStoreAndAHighOneMarksBoth) {
    constexpr std::string_view scene = R"({"objects": [
      {"name": "RatePanel", "active": false}, {"name": "BadRatePanel", "active": false},
      {"name": "Rate", "components": [{"type": "Rate", "RatePanel": "RatePanel", "BadRatePanel": "BadRatePanel"}]}
    ]})";
    for (bool high : {false, true}) {
        // A new prompt and scene for each pass, so the counters start from zero for both answers.
        auto prompt = std::make_shared<platform::RecordingRatingPrompt>();
        testing_support::SceneHarness harness(scene);
        harness.runtime().services().Set<platform::RatingPrompt>(prompt);
        harness.Step();
        harness.scene().Find("Rate")->SendMessage(high ? "RateHigh" : "RateLow");
        EXPECT_EQ(prompt->pagesOpened, high ? 1 : 0);
        // Either answer marks the player as having rated. Only the high one also sets declined,
        // which is the "both" of the test's name.
        EXPECT_TRUE(prompt->rated);
        EXPECT_EQ(prompt->declined, high);
        EXPECT_EQ(harness.Object("BadRatePanel").activeSelf(), !high);
        EXPECT_FALSE(harness.Object("RatePanel").activeSelf());
    }
}

TEST_F(UiHelpersTest, TheLeaderboardPanelShowsTheBestScore) {
    testing_support::SceneHarness harness(R"({"objects": [
      {"name": "Best", "components": [{"type": "Text"}]},
      {"name": "Panel", "active": false, "components": [{"type": "LeaderboardPanel", "Board": "DogJump", "BestScoreText": "Best"}]}
    ]})");
    // Built on the fixture's own store, so the score lives no longer than this test.
    auto board = std::make_shared<platform::LocalLeaderboard>(*store_);
    harness.runtime().services().Set<platform::Leaderboard>(board);
    board->ReportScore("DogJump", 31);
    // The panel starts inactive and is switched on only after the service is registered and the
    // score reported, so it has a best score to show when it wakes.
    harness.Object("Panel").SetActive(true);
    harness.Step();
    EXPECT_EQ(harness.Get<engine::Text>("Best").text, "Best: 31");
}

}  // namespace

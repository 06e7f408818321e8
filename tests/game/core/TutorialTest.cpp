/*
 * Plays the tutorial scene from the shipped content frame by frame and checks its countdown, its
 * two ways out and the handover to the menu. Both the finished countdown and the skip button must
 * lead to DavIruStart, where the menu uses up the SkipStartPanel flag. The clock's text format is
 * tested without a scene, and the bouncing clock runs in a small scene of its own.
 */
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/core/TutorialGame.h"
#include "game/core/TutorialTimer.h"
#include "game/frontend/MenuHandover.h"
#include "game/frontend/StartUI.h"
#include "tests/game/core/PlaceFixture.h"

namespace {

// Holds the running game in game_, which Open must fill before the other helpers are used;
// TearDown drops it before the base fixture is torn down.
class TutorialTest : public place_testing::FreshProcess {
protected:
    // The ASSERT leaves only this helper when loading fails, not the calling test. The closing
    // Step runs a first frame, so that the test meets a started scene.
    void Open(const std::string& scene) {
        game_ = std::make_unique<place_testing::Place>(DRAVENTA_CONTENT_DIR);
        std::vector<std::string> problems;
        ASSERT_TRUE(game_->runtime().scenes().LoadNow(scene, &problems))
            << testing::PrintToString(problems);
        game_->Step();
    }
    // Stops at the first frame in the wanted scene; the time limit turns a scene change that never
    // happens into a failure instead of an endless loop.
    bool RunUntil(const std::string& scene, float seconds) {
        for (int i = 0; i < seconds / place_testing::Place::kFrame && game_->scene().name() != scene;
             ++i)
            game_->Step();
        return game_->scene().name() == scene;
    }
    engine::Text& Clock() { return game_->Get<engine::Text>("Canvas/TutorialTimerLabel/Clock"); }
    void TearDown() override { game_.reset(); }

    std::unique_ptr<place_testing::Place> game_;
};

TEST(TutorialClock, ShowsMinutesAndTwoDigitSeconds) {
    const std::pair<int, const char*> cases[] = {{180, "3:00"}, {60, "1:00"}, {59, "0:59"},
                                                 {10, "0:10"}, {1, "0:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(game::TutorialTimer::ClockText(seconds), text);
}

TEST_F(TutorialTest, WithoutTheMenuTheCountdownIsThreeMinutesAndEndsInTheMenuOnThePetPanel) {
    Open("TutorialRoom");
    EXPECT_TRUE(game::SettingsStore::Get(game::SettingsKeys::Tutorial));
    EXPECT_TRUE(game_->Object("Canvas/TutorialUIPanel").activeSelf());
    game::TutorialGame::Instance()->StartTimeTrial();
    EXPECT_EQ(Clock().text, "3:00");
    // The extra hundredth keeps each later check just past a whole second: 1.01 s shows 2:59,
    // 170.01 s shows 0:10 and 179.01 s shows 0:01.
    game_->RunSeconds(1.01f);
    EXPECT_EQ(Clock().text, "2:59");
    game_->RunSeconds(169);
    EXPECT_EQ(Clock().text, "0:10");
    EXPECT_EQ(Clock().color, (engine::Color{1, 0, 0, 1})) << "red from ten seconds on";
    game_->RunSeconds(9);
    EXPECT_EQ(Clock().text, "0:01");
    EXPECT_EQ(game_->scene().name(), "TutorialRoom");
    game_->RunSeconds(1);
    EXPECT_EQ(Clock().text, "0:01") << "the clock never shows 0:00";
    EXPECT_TRUE(game_->Object("Canvas/TutorialFinishedLabel").activeSelf());
    // The flag is raised while the tutorial scene is still running, because the menu reads it only
    // once it has loaded.
    EXPECT_TRUE(game::MenuHandover::SkipStartPanel());
    ASSERT_TRUE(RunUntil("DavIruStart", 30));
    game_->Step(2);
    EXPECT_FALSE(game::MenuHandover::SkipStartPanel()) << "the menu opened on the pet panel";
}

TEST_F(TutorialTest, SkippingBeforeTheCountdownAlsoOpensThePetPanel) {
    Open("TutorialRoom");
    game_->RunSeconds(1);
    ASSERT_TRUE(engine::Button::Press(game_->scene(), "TutorialSkipButton"));
    ASSERT_TRUE(RunUntil("DavIruStart", 30));
    game_->Step(2);
    // A lowered flag alone could also mean that it was never raised, so the selected pet is
    // checked as well.
    EXPECT_FALSE(game::MenuHandover::SkipStartPanel());
    EXPECT_EQ(game::StartUI::Instance()->currentItemId, "pet_sammy");
}

TEST(BouncingClock, DipsAndRisesWhileActiveAndRestartsFromItsRestHeight) {
    place_testing::Place place("TutorialRoom", nlohmann::json::parse(R"({"objects": [
      {"name": "Clock", "position": [0, 5, 0], "components": [
        {"type": "BounceClockTimerLevel", "BounceTime": 2, "BounceAmt": 0.5, "DoRotate": false}]}
    ]})"));
    engine::GameObject& clock = place.Object("Clock");
    const auto height = [&clock] { return clock.transform().localPosition().y; };
    place.RunSeconds(1);
    EXPECT_NEAR(height(), 4.5f, 0.02f) << "the low point after half a bounce";
    // Stops the clock on its way up, away from both turning points, so that resuming from there
    // would differ visibly from restarting at height 5.
    place.RunSeconds(0.5f);
    clock.SetActive(false);
    place.Step();
    const float stopped = height();
    place.RunSeconds(1);
    EXPECT_EQ(height(), stopped) << "no bouncing while inactive";
    clock.SetActive(true);
    place.Step();
    EXPECT_NEAR(height(), 5, 0.02f) << "back at the rest height";
    // Half a bounce reaches 5 - 0.5 = 4.5 again, which shows that the dip is measured from the
    // rest height and not from where the clock was stopped.
    place.RunSeconds(1);
    EXPECT_NEAR(height(), 4.5f, 0.02f);
}

}  // namespace

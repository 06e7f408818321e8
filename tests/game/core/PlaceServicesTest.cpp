/*
 * Drives whole places with recording versions of the advert, analytics, rating and share services,
 * then checks what the game asked of them. Visit installs the recorders before the scene under
 * test loads, so requests made while it starts are captured too. A test then calls the game or
 * presses a key, steps frames and reads the recorders. The recorders belong to the fixture and not
 * to a place, so their records add up over several visits within one test.
 */
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/HomeButton.h"
#include "game/core/SettingsKeys.h"
#include "game/ads/RecordingAdverts.h"
#include "game/services/AppQuit.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/rating/RecordingRatingPrompt.h"
#include "platform/share/RecordingShareSheet.h"
#include "tests/game/core/PlaceFixture.h"

namespace {

using place_testing::Place;
using place_testing::PlaceDocument;

class PlaceServicesTest : public place_testing::FreshProcess {
protected:
    // A content folder whose scenes only say that they were reached.
    static constexpr const char* kPlacesContent = DRAVENTA_FIXTURES_DIR "/places";

    // A place visited with recording services installed before it starts.
    std::unique_ptr<Place> Visit(const std::string& scene, std::vector<nlohmann::json> objects = {},
                                 const std::string& contentRoot = DRAVENTA_CONTENT_DIR) {
        // LoadLevel reports its progress through this label, so each visited document gets one.
        // The vector is the function's own copy, and the caller's list stays as it was.
        objects.push_back({{"name", "LoadingLabel"}, {"components", {{{"type", "Text"}}}}});
        // Services live in the runtime, which exists once a Place has been built. An empty scene
        // is therefore opened first, the recorders go in, and the real scene is loaded last;
        // building the Place on the real scene directly would start it without them.
        auto place = std::make_unique<Place>(
            "Empty", nlohmann::json{{"objects", nlohmann::json::array()}}, 1, contentRoot);
        auto& services = place->runtime().services();
        services.Set<game::Adverts>(adverts_);
        services.Set<platform::Analytics>(analytics_);
        services.Set<platform::RatingPrompt>(rating_);
        services.Set<platform::ShareSheet>(share_);
        place->Load(scene, PlaceDocument(objects));
        return place;
    }
    // Runs frames until the scene has changed (or a frame limit).
    static void RunUntilScene(Place& place, const std::string& scene) {
        // The limit keeps a scene that never arrives from hanging the test. Reaching it is not
        // reported here, so callers must check the scene themselves afterwards.
        for (int frame = 0; frame < 50 && place.scene().name() != scene; ++frame) place.Step();
    }

    // Shared ownership lets a test read the records after the place that made them is gone.
    std::shared_ptr<game::RecordingAdverts> adverts_ = std::make_shared<game::RecordingAdverts>();
    std::shared_ptr<platform::RecordingAnalytics> analytics_ =
        std::make_shared<platform::RecordingAnalytics>();
    std::shared_ptr<platform::RecordingRatingPrompt> rating_ =
        std::make_shared<platform::RecordingRatingPrompt>();
    std::shared_ptr<platform::RecordingShareSheet> share_ =
        std::make_shared<platform::RecordingShareSheet>();
};

TEST_F(PlaceServicesTest, EveryPlaceRecordsItsLevelEventExceptInSurvival) {
    // The returned place is destroyed at the end of this statement; the event it recorded stays in
    // analytics_.
    Visit("Farm");
    ASSERT_EQ(analytics_->events.size(), 1u);
    EXPECT_EQ(analytics_->events[0].name, "level");
    EXPECT_EQ(analytics_->events[0].parameters, (platform::Analytics::Parameters{{"name", "Farm"}}));
    // The game type is shared state outside any place, so it has to be set before the visit that
    // should start in Survival.
    game::GameMode::GameType() = game::GameTypeMode::Survival;
    Visit("Game");
    // The one event is still Farm's, which shows that the Survival visit added none.
    EXPECT_EQ(analytics_->events.size(), 1u);
}

TEST_F(PlaceServicesTest, LoadLevelStopsTimeAsksForAnAdvertAndShowsTheProgress) {
    auto place = Visit("TutorialRoom");
    place->game().LoadLevel("TestPlace", false);
    // Comparing the whole list fixes both the number of requests and the recorded flag: one
    // request with false, where LoadNextLevel and the home button record true.
    EXPECT_EQ(adverts_->interstitials, std::vector<bool>{false});
    // Time stops within the call itself, before another frame has run, while the label below is
    // checked after a step.
    EXPECT_FLOAT_EQ(place->runtime().time().timeScale(), 0);
    place->Step();
    EXPECT_TRUE(place->Object("LoadingLabel").activeSelf());
    EXPECT_TRUE(place->Get<engine::Text>("LoadingLabel").text.starts_with("Loading "));
    RunUntilScene(*place, "TestPlace");
    EXPECT_EQ(place->scene().name(), "TestPlace");
    // The time scale is checked one frame after arrival, to give the new place a frame to set it
    // back to 1.
    place->Step();
    EXPECT_FLOAT_EQ(place->runtime().time().timeScale(), 1) << "the next place starts time";
}

TEST_F(PlaceServicesTest, LoadNextLevelGoesOnInTheSceneOrderAndNotPastItsEnd) {
    auto place = Visit("FastFood");
    place->game().LoadNextLevel();
    // Gives a wrongly started load a few frames to show itself before the recorder and the log are
    // checked.
    place->Step(3);
    EXPECT_TRUE(adverts_->interstitials.empty());
    EXPECT_TRUE(log_.Contains("LoadNextLevel: no shipped scene after FastFood"));

    // The places content ships Supermarket and Classroom only: the house's next, Garden1, is
    // passed over; after the classroom nothing is shipped, so the button stays put.
    const std::pair<const char*, const char*> nextShipped[] = {
        {"Beach", "Supermarket"}, {"Game", "Classroom"}, {"Classroom", ""}};
    for (const auto& [from, to] : nextShipped) {
        // The recorder is shared by the cases, so an advert from the previous one would otherwise
        // be counted again.
        adverts_->interstitials.clear();
        // The new place is built completely before the assignment destroys the old one, so for a
        // moment both exist.
        place = Visit(from, {}, kPlacesContent);
        place->game().LoadNextLevel();
        // With nothing to wait for, this case runs a few frames and expects the same scene and no
        // advert.
        if (*to == '\0') {
            place->Step(3);
            EXPECT_EQ(place->scene().name(), from);
            EXPECT_TRUE(adverts_->interstitials.empty()) << from;
            continue;
        }
        EXPECT_EQ(adverts_->interstitials, std::vector<bool>{true}) << from;
        RunUntilScene(*place, to);
        // The fixture scenes hold an object named after themselves, for example
        // ArrivedAtSupermarket when leaving Beach. Finding it proves that the scene's content was
        // loaded, not just that its name changed.
        EXPECT_NE(place->scene().FindByPath(std::string("ArrivedAt") + to), nullptr) << from;
    }
    // The log has been collecting since the start of the test, so this covers each case of the
    // loop at once.
    EXPECT_FALSE(log_.Contains("not shipped yet")) << "passing over a place is no warning";
}

TEST_F(PlaceServicesTest, TheHomeButtonAsksForAnAdvertButTheBackKeyDoesNot) {
    const nlohmann::json home = {{"name", "Home"}, {"components", {{{"type", "HomeButton"}}}}};
    auto place = Visit("Farm", {home}, kPlacesContent);
    // Time is stopped first so that the scale of 1 below must come from GoHome.
    place->game().StopTime();
    place->Get<game::HomeButton>("Home").GoHome();
    EXPECT_FLOAT_EQ(place->runtime().time().timeScale(), 1);
    EXPECT_EQ(adverts_->interstitials, std::vector<bool>{true});
    EXPECT_EQ(adverts_->bannerHides, 1);
    RunUntilScene(*place, "Loading");
    EXPECT_NE(place->scene().FindByPath("ArrivedAtLoading"), nullptr);

    // A second visit with the same recorder: the advert from the button press is still in it, so a
    // size of 1 at the end means that the key added none.
    place = Visit("Farm", {home}, kPlacesContent);
    place->runtime().input().SetKey(engine::Key::Escape, true);
    place->Step();
    // The key is down for a single frame and released before the frames that wait for the scene.
    place->runtime().input().SetKey(engine::Key::Escape, false);
    RunUntilScene(*place, "Loading");
    EXPECT_EQ(adverts_->interstitials.size(), 1u);
    EXPECT_NE(place->scene().FindByPath("ArrivedAtLoading"), nullptr);
}

TEST_F(PlaceServicesTest, TheQuitComponentEndsTheApplicationOnTheBackKeyOnly) {
    // Counts the requests to quit, so that the test process itself keeps running.
    struct CountingQuit : game::AppQuit {
        int quits = 0;
        void Quit() override { ++quits; }
    };
    const nlohmann::json quit = {{"name", "Quit"},
                                 {"components", {{{"type", "QuitOnEscapeOrBack"}}}}};
    auto place = Visit("Farm", {quit});
    auto app = std::make_shared<CountingQuit>();
    place->runtime().services().Set<game::AppQuit>(app);
    // Frames without a key press must not quit, which rules out a component that quits as soon as
    // it starts.
    place->Step(3);
    EXPECT_EQ(app->quits, 0);
    place->runtime().input().SetKey(engine::Key::Escape, true);
    // The key stays down for both frames. A component that looked at the held state instead of the
    // press would count 2 here.
    place->Step(2);
    EXPECT_EQ(app->quits, 1) << "once per press";
}

TEST_F(PlaceServicesTest, RatingOpensTheStorePageAndRemembersIt) {
    auto place = Visit("Farm");
    // The recording prompt has not been given a page yet, so nothing may be opened and no rating
    // may be remembered.
    place->game().DoInGameRating();
    EXPECT_TRUE(share_->openedUrls.empty());
    EXPECT_FALSE(game::SettingsStore::Has(game::SettingsKeys::RatedVersion));

    rating_->url = "https://store.example/draventa";
    place->game().DoInGameRating();
    EXPECT_EQ(share_->openedUrls, std::vector<std::string>{"https://store.example/draventa"});
    EXPECT_EQ(game::SettingsStore::Get(game::SettingsKeys::RatedVersion), 1);
    // The rating is written to the store within the call, without waiting for a later save.
    EXPECT_FALSE(store_->HasUnsavedChanges());
}

TEST_F(PlaceServicesTest, TheTimeTrialScoreIsSharedWithTheStoreLinks) {
    auto place = Visit("Farm");
    // The score is set directly instead of being played for; 1250 then has to appear in the shared
    // text.
    game::Game::TimeTrialScore() = 1250;
    place->game().AndroidStoreLink = "A-LINK";
    place->game().IosStoreLink = "I-LINK";
    place->game().TweetTimeTrialScore();
    ASSERT_EQ(share_->shares.size(), 1u);
    // A share is recorded as a pair, with the title first and the message second.
    EXPECT_EQ(share_->shares[0].first, "Come Play!");
    EXPECT_EQ(share_->shares[0].second,
              "I just scored 1250 on Draventa. It's super fun! #draventa android: A-LINK "
              "iPhone/iPad I-LINK");
}

TEST_F(PlaceServicesTest, ResumingNormalTimeRunsTheClockAndAsksForAnAdvert) {
    auto place = Visit("Farm");
    // Stopping the clock first makes the later scale of 1 a result of ResumeNormalTime and not of
    // the place's own start.
    place->game().StopTime();
    place->game().ResumeNormalTime();
    EXPECT_FLOAT_EQ(place->runtime().time().timeScale(), 1);
    EXPECT_EQ(adverts_->interstitials, std::vector<bool>{true});
}

}  // namespace

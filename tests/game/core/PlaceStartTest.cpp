/*
 * Checks what a place does as it starts: the tutorial panel, the opening camera shot, draw
 * distance, sound, scratching, Survival mode and the time trial. Settings and game statics are put
 * in place first, then a Place is built from a staged document, and the resulting scene objects
 * are read. A place acts on these choices while starting, so setting them after the Place is built
 * would come too late for these tests. Tests that loop over cases renew the fixture for each one.
 */
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsKeys.h"
#include "game/core/Timer.h"
#include "game/interactions/ItemInteract.h"
#include "tests/game/core/PlaceFixture.h"

namespace {

using place_testing::Item;
using place_testing::Place;
using place_testing::PlaceDocument;
namespace keys = game::SettingsKeys;

class PlaceStartTest : public place_testing::FreshProcess {
protected:
    // A place with the tutorial panel and controls, a camera rig, a main camera and music.
    static nlohmann::json Staged(float farClip = 1000) {
        // The second argument ties names the game looks up to objects in the scene, so Joystick
        // leads to Move_Turn_Joystick. The music has playOnAwake off, which means that if it
        // plays, the place started it. The panel begins inactive for the same reason.
        return PlaceDocument(
            {{{"name", "TutorialPanel"}, {"active", false}},
             {{"name", "Move_Turn_Joystick"}},
             {{"name", "Multipurpose Camera Rig"}, {"components", {{{"type", "FollowCamera"}}}}},
             {{"name", "Main Camera"},
              {"tag", "MainCamera"},
              {"components", {{{"type", "Camera"}, {"farClipPlane", farClip}}}}},
             {{"name", "GameMusic"},
              {"components",
               {{{"type", "AudioSource"}, {"clip", "tone:220:5"}, {"playOnAwake", false}}}}},
             {{"name", "Scratcher"}, {"tag", "ScratchObject"}},
             Item("A")},
            {{"TutorialPanel", "TutorialPanel"}, {"Joystick", "Move_Turn_Joystick"}});
    }
};

TEST_F(PlaceStartTest, TheFirstVisitShowsTheTutorialPanelOnce) {
    Place place("Garden1", Staged());
    EXPECT_TRUE(place.Object("TutorialPanel").activeSelf());
    EXPECT_FALSE(place.Object("Move_Turn_Joystick").activeSelf());
    // The tutorial counts as seen once the panel is shown, not when the player closes it, and it
    // is already saved at this point.
    EXPECT_TRUE(game::SettingsStore::Get(keys::Tutorial));
    EXPECT_FALSE(store_->HasUnsavedChanges());
    place.game().StartGameFromTutorial();
    place.Step();
    EXPECT_FALSE(place.Object("TutorialPanel").activeSelf());
    EXPECT_TRUE(place.Object("Move_Turn_Joystick").activeSelf());

    // The same store is still attached, so the remembered flag keeps the panel closed on the
    // second visit.
    place.Load("Garden1", Staged());
    EXPECT_FALSE(place.Object("TutorialPanel").activeSelf());
}

TEST_F(PlaceStartTest, TheTutorialSceneMarksTheTutorialSeenWithoutThePanel) {
    Place place("TutorialRoom", Staged());
    EXPECT_TRUE(game::SettingsStore::Get(keys::Tutorial));
    EXPECT_FALSE(place.Object("TutorialPanel").activeSelf());
}

TEST_F(PlaceStartTest, TheOpeningShotLooksAtThePetFromTheFrontThenFollowsIt) {
    Place place("Farm", Staged());
    auto& follow = place.Get<engine::FollowCamera>("Multipurpose Camera Rig");
    ASSERT_TRUE(follow.target);
    EXPECT_EQ(follow.target->gameObject().name, "StartCameraShot");
    // Half a turn can come out as 180 or -180 degrees, which are the same heading, so the sign is
    // dropped.
    EXPECT_NEAR(std::abs(follow.target->eulerAngles().y), 180, 1e-3);
    // By 2.1 seconds the opening shot must have handed the camera over to the pet.
    place.RunSeconds(2.1f);
    EXPECT_EQ(follow.target->gameObject().name, "CharController");
}

TEST_F(PlaceStartTest, DrawDistanceFollowsTheQualityChoice) {
    struct Case {
        float farClip;
        bool hd;
        float expected;
    };
    // A far plane of 1000 becomes 5000 with HD and 150 without it. One of 100 stays at 100 even
    // with HD, so a short distance chosen by the scene is respected.
    for (const Case& c : {Case{1000, true, 5000}, Case{1000, false, 150}, Case{100, true, 100}}) {
        SetUp();
        // Must come after SetUp, which prepares the store, and before the Place, which reads the
        // choice as it starts.
        game::SettingsStore::Set(keys::HDQualityPref, c.hd);
        Place place("Farm", Staged(c.farClip));
        EXPECT_FLOAT_EQ(place.Get<engine::Camera>("Main Camera").farClipPlane, c.expected);
        TearDown();
    }
}

TEST_F(PlaceStartTest, SoundOffKeepsTheMusicStillAndTheEffectsSilent) {
    for (bool soundOn : {true, false}) {
        SetUp();
        game::SettingsStore::Set(keys::SoundOnPref, soundOn);
        nlohmann::json document = Staged();
        // The number is a position in the object list that PlaceDocument builds. Reordering that
        // list would put this source on another object, while the volume is read from
        // CharController below.
        document["objects"][2]["components"].push_back(
            {{"type", "AudioSource"}, {"playOnAwake", false}});
        Place place("Farm", document);
        // The two kinds of sound are silenced differently: music is never started, while the
        // effects source has its volume set to 0.
        EXPECT_EQ(place.Get<engine::AudioSource>("GameMusic").isPlaying(), soundOn);
        EXPECT_FLOAT_EQ(place.Get<engine::AudioSource>("CharController").volume, soundOn ? 1 : 0);
        TearDown();
    }
}

TEST_F(PlaceStartTest, PetsThatAreNotCatsDoNotScratch) {
    game::Game::CurrentPetType() = game::Game::PetType::NotCat;
    game::Game::PetName() = "Sammy";
    Place place("Farm", Staged());
    // The object stays in the scene and loses its ScratchObject tag.
    EXPECT_EQ(place.Object("Scratcher").tag, "Untagged");
}

TEST_F(PlaceStartTest, SurvivalSkipsTheTutorialTheShotTheEventAndTheUnlock) {
    game::GameMode::GameType() = game::GameTypeMode::Survival;
    Place place("Game", Staged());
    EXPECT_FALSE(place.Object("TutorialPanel").activeSelf());
    // No frames have been run, so the camera follows the pet from the start instead of first
    // looking at StartCameraShot.
    EXPECT_EQ(place.Get<engine::FollowCamera>("Multipurpose Camera Rig").target->gameObject().name,
              "CharController");
    // Scores an item as in normal play; in Survival this must leave the garden locked.
    place.Get<game::ItemInteract>("A").HandleInteractionScore();
    EXPECT_FALSE(game::ItemUnlocks::CheckUnlocked("place_garden"));
}

TEST_F(PlaceStartTest, TheTimeTrialCountsDownAndShowsItsScore) {
    // The label and the result panel both start inactive, so their later states are the trial's
    // doing. The score text is a child and is referred to by its path.
    nlohmann::json document =
        PlaceDocument({{{"name", "TimerLabel"},
                        {"active", false},
                        {"components", {{{"type", "Timer"}}, {{"type", "Text"}}}}},
                       {{"name", "TrialDone"},
                        {"active", false},
                        {"children", {{{"name", "Score"}, {"components", {{{"type", "Text"}}}}}}}},
                       Item("A")},
                      {{"TimerLabel", "TimerLabel"},
                       {"TimeTrialCompletePanel", "TrialDone"},
                       {"TimeTrialScoreText", "TrialDone/Score"}});
    game::ItemUnlocks::SaveUnlocked("place_garden", false);  // keeps time running
    Place place("Game", document);
    place.game().StartTimeTrial();
    place.Step();
    EXPECT_TRUE(game::Game::TimeTrialMode());
    place.RunSeconds(1);
    // One tick after the start the label reads 2:59, so the trial runs for 180 seconds.
    EXPECT_EQ(place.Get<engine::Text>("TimerLabel").text, "2:59");
    place.Get<game::ItemInteract>("A").HandleInteractionScore();
    // Together with the second above this makes 179 ticks, one short of the end.
    place.RunSeconds(178);
    EXPECT_TRUE(game::Game::TimeTrialMode()) << "179 ticks";
    place.RunSeconds(1);
    EXPECT_FALSE(game::Game::TimeTrialMode());
    EXPECT_TRUE(place.Object("TrialDone").activeSelf());
    EXPECT_FALSE(place.Object("TimerLabel").activeSelf());
    // The 100 points come from the single interaction during the trial.
    EXPECT_EQ(place.Get<engine::Text>("TrialDone/Score").text, "100");
    // The 179th tick wrote 180 - 179 = 1 second. The 180th ends the trial and hides the label
    // without writing 0:00.
    EXPECT_EQ(place.Get<engine::Text>("TimerLabel").text, "0:01") << "the label keeps its text";
}

}  // namespace

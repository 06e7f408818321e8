/*
 * Plays survival rounds from the waiting state to being caught or lasting the full three minutes,
 * and checks clock, rewards, panel and controls. A JSON rig supplies the round's parts, and
 * simulated time drives them. The game mode is process-wide state, so it is set before a scene is
 * built, and a round runs only once StartGame has been called. A searcher test walks the pet
 * through a table of positions, and a last test drops bodies on a deadly surface.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "game/survival/DeadCollider.h"
#include "game/survival/SurvivalModeGame.h"
#include "game/survival/SurvivalModeSearcher.h"
#include "game/survival/SurvivalModeTimer.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/SceneHarness.h"

namespace {

using place_testing::Place;
using place_testing::PlaceDocument;
using game::SurvivalModeGame;
using game::SurvivalModeSearcher;
using SearchMode = game::SurvivalModeSearcher::SearchMode;

// The round's rig: the controller, its clock, the chase cue, the panel and the pet's controls.
nlohmann::json RoundRig() {
    // References such as Round/Clock are paths to the children built below, so renaming a child
    // means changing the paths too. nlohmann makes an object of a brace list whose elements are
    // all pairs starting with a string, and an array of other lists; the extra braces keep a list
    // of one component or child an array.
    return {{"name", "Round"},
            {"components",
             {{{"type", "SurvivalModeGame"},
               {"Timer", "Round/Clock"},
               {"SearchStateImage", "Round/Seen"},
               {"HeartbeatAudio", "Round/Heartbeat"},
               {"JumpButton", "Round/Jump"},
               {"CompletePanel", "Round/Panel"},
               {"CompleteText", "Round/Panel/Result"}}}},
            {"children",
             {{{"name", "Clock"},
               {"components",
                {{{"type", "SurvivalModeTimer"}, {"timerLabel", "Round/Clock"}},
                 {{"type", "Text"}, {"text", "3:00"}}}}},
              {{"name", "Seen"}, {"active", false}},
              {{"name", "Heartbeat"},
               {"components", {{{"type", "AudioSource"}, {"clip", "tone:60:1"}}}}},
              {{"name", "Jump"}},
              {{"name", "Panel"},
               {"children", {{{"name", "Result"}, {"components", {{{"type", "Text"}}}}}}}}}}};
}

class SurvivalRoundTest : public place_testing::FreshProcess {
protected:
    // The mode is set after the base class has prepared its fresh state, so that preparation can't
    // overwrite it.
    void SetUp() override {
        FreshProcess::SetUp();
        game::GameMode::GameType() = game::GameTypeMode::Survival;
    }
    // Dereferences the instance without a check. It is null in the other modes, so call this only
    // while a survival scene with the rig is loaded.
    static SurvivalModeGame& Round() { return *SurvivalModeGame::Instance(); }
    static std::string PanelText(Place& place) {
        return place.Get<engine::Text>("Round/Panel/Result").text;
    }
};

TEST_F(SurvivalRoundTest, TheRigAndTheThingsHiddenForSurvivalEachKeepToTheirMode) {
    struct Case {
        game::GameTypeMode mode;
        bool rigStays;
    };
    for (const Case& c : {Case{game::GameTypeMode::Survival, true},
                          Case{game::GameTypeMode::SinglePlayer, false},
                          Case{game::GameTypeMode::Multiplayer, false}}) {
        // Repeats the fixture's setup for each row, so no state leaks from one mode to the next.
        // The framework also calls SetUp before the test and TearDown after it, so both must bear
        // being run again.
        SetUp();
        // Must follow SetUp, which selects Survival, and come before the scene is built.
        game::GameMode::GameType() = c.mode;
        Place place("Game", PlaceDocument({RoundRig(),
                                           {{"name", "TimeTrialSign"},
                                            {"components", {{{"type", "HideForSurvivalMode"}}}}}}));
        place.Step();
        EXPECT_EQ(place.scene().FindByPath("Round") != nullptr, c.rigStays);
        EXPECT_EQ(SurvivalModeGame::Instance() != nullptr, c.rigStays);
        // The sign is the reverse of the rig: it disappears in survival and stays in the other two
        // modes.
        EXPECT_EQ(place.scene().FindByPath("TimeTrialSign") != nullptr, !c.rigStays);
        TearDown();
    }
}

TEST_F(SurvivalRoundTest, TheRoundWaitsWithTheControlsHiddenAndTheClockAtThreeMinutes) {
    Place place("Game", PlaceDocument({RoundRig()}));
    // Five seconds without StartGame would take the clock down to about 2:55 if it ran by itself.
    place.RunSeconds(5);
    EXPECT_EQ(Round().outcome(), SurvivalModeGame::Outcome::Waiting);
    EXPECT_FALSE(place.Object("Round/Jump").activeSelf());
    EXPECT_FALSE(place.Object("Round/Panel").activeSelf());
    EXPECT_EQ(place.Get<engine::Text>("Round/Clock").text, "3:00");
    EXPECT_EQ(place.Get<game::SurvivalModeTimer>("Round/Clock").secondsLeft, 180);
}

// The bonus modifier multiplies both rewards: 750 coins and 2 diamonds become 1500 and 4. The
// panel text and the stored totals must agree.
TEST_F(SurvivalRoundTest, CaughtAtOneFortyFiveShowsTheRewardsGivenSoFar) {
    struct Case {
        int bonus;
        const char* panel;
        int coins;
        int diamonds;
    };
    for (const Case& c : {Case{1, "1:45 Left\n2 Diamonds\n750 Coins", 750, 2},
                          Case{2, "1:45 Left\n4 Diamonds\n1500 Coins", 1500, 4}}) {
        SetUp();
        game::TimePlayedModifier::ScoreBonusModifier() = c.bonus;
        Place place("Game", PlaceDocument({RoundRig()}));
        place.RunSeconds(1.5f);
        Round().StartGame();
        EXPECT_TRUE(place.Object("Round/Jump").activeSelf());
        // The extra half second keeps the check away from the moment the clock ticks: 30 whole
        // seconds are gone, which leaves 150.
        place.RunSeconds(30.5f);
        // Stopped time stops the clock and its rewards.
        place.runtime().time().SetTimeScale(0);
        place.RunSeconds(20);
        EXPECT_EQ(place.Get<game::SurvivalModeTimer>("Round/Clock").secondsLeft, 150);
        place.runtime().time().SetTimeScale(1);
        // 45 more seconds bring 150 down to 105, shown as 1:45. The 20 seconds at time scale 0
        // count for nothing.
        place.RunSeconds(45);
        EXPECT_EQ(place.Get<engine::Text>("Round/Clock").text, "1:45");
        // Turns the chase image on first, so that finding it off later proves that the end of the
        // round hid it.
        Round().ShowNearby(true);
        Round().PetCaught();
        // Long enough for the clock to fall to about 1:40 if being caught didn't stop it.
        place.RunSeconds(5);
        EXPECT_FALSE(place.Object("Round/Seen").activeSelf()) << "the chase ends with the round";
        EXPECT_EQ(Round().outcome(), SurvivalModeGame::Outcome::Caught) << c.bonus;
        EXPECT_TRUE(place.Object("Round/Panel").activeSelf());
        EXPECT_EQ(PanelText(place), c.panel);
        EXPECT_EQ(place.Get<engine::Text>("Round/Clock").text, "1:45") << "the clock stops";
        EXPECT_FALSE(place.Object("Round/Jump").activeSelf());
        EXPECT_EQ(game::ItemUnlocks::GetNumCoins(), c.coins);
        EXPECT_EQ(game::ItemUnlocks::GetNumDiamonds(), c.diamonds);
        TearDown();
    }
}

TEST_F(SurvivalRoundTest, SurvivingTheWholeRoundPaysTenDiamondsAndTwoThousandCoins) {
    Place place("Game", PlaceDocument({RoundRig()}));
    place.RunSeconds(1.5f);
    Round().StartGame();
    // 170 whole seconds leave 10, the first value shown in red; the half second again avoids the
    // edge of a tick.
    place.RunSeconds(170.5f);
    EXPECT_EQ(place.Get<engine::Text>("Round/Clock").text, "0:10");
    EXPECT_EQ(place.Get<engine::Text>("Round/Clock").color.g, 0) << "red from ten seconds";
    // Now 180.5 seconds have been played, so the round is over. The clock label keeps its last
    // running value, 0:01, while the panel reports 0:00.
    place.RunSeconds(10);
    EXPECT_EQ(Round().outcome(), SurvivalModeGame::Outcome::Survived);
    EXPECT_EQ(place.Get<engine::Text>("Round/Clock").text, "0:01");
    EXPECT_EQ(PanelText(place), "0:00 Left\n10 Diamonds\n2000 Coins");
    EXPECT_EQ(game::ItemUnlocks::GetNumCoins(), 2000);
    EXPECT_EQ(game::ItemUnlocks::GetNumDiamonds(), 10);
}

// A searcher at the origin facing +Z, with a wall to its front left; it sees 5 units far
// within 40 degrees and catches within 3.8 units.
nlohmann::json SearchScene() {
    // The pet, CharController with its child Sammy, is not listed here although the test looks it
    // up: it comes with the place. The wall covers x from -2.75 to -1.25 around z = 3.
    return PlaceDocument(
        {RoundRig(),
         {{"name", "Waypoint"}, {"position", {0, 0, -6}}},
         {{"name", "Wall"},
          {"position", {-2, 0.5, 3}},
          {"components", {{{"type", "BoxCollider"}, {"Size", {1.5, 1, 0.3}}}}}},
         {{"name", "Searcher"},
          {"components",
           {{{"type", "NavMeshAgent"}, {"Speed", 1}},
            {{"type", "SurvivalModeSearcher"},
             {"PatrolWaypoints", {"Waypoint"}},
             {"CaughtPetDistance", 3.8}}}}}});
}

// Speed tells the history as well as the mode: 1 is the agent's own speed before any chase, 6 is
// the chase, and 4 is what remains after a chase ends.
TEST_F(SurvivalRoundTest, TheSearcherChasesWhatItSeesLosesItBehindAWallAndCatchesWhatIsNear) {
    struct Row {
        glm::vec3 pet;
        SearchMode mode;
        bool chasing;
        float speed;
        const char* why;
    };
    // Measured from the origin, row three is about 4.5 away, inside the 5 units of sight, but
    // atan(4/2) is 63 degrees, beyond 40. Row five is about 4.6 away at 29 degrees, so it would be
    // seen, but the line to it crosses z = 3 at x = -1.65, inside the wall. The last row is also
    // hidden, crossing at x = -1.41, yet its distance of 3.76 is under 3.8: catching needs no line
    // of sight.
    const Row rows[] = {
        {{0, 0, 8}, SearchMode::Patrol, false, 1, "too far: the agent keeps its own speed"},
        {{0, 0, 4.5f}, SearchMode::Following, true, 6, "near and straight ahead"},
        {{4, 0, 2}, SearchMode::Patrol, false, 4, "near but 63 degrees aside: the chase is lost"},
        {{0.5f, 0, 4.5f}, SearchMode::Following, true, 6, "seen again"},
        {{-2.2f, 0, 4}, SearchMode::Patrol, false, 4, "within the view, behind the wall"},
        {{-1.6f, 0, 3.4f}, SearchMode::Caught, false, 4, "within the catching distance behind the wall"},
    };
    Place place("Game", SearchScene());
    place.RunSeconds(1.5f);
    Round().StartGame();
    auto& searcher = place.Get<SurvivalModeSearcher>("Searcher");
    auto& agent = place.Get<engine::NavMeshAgent>("Searcher");
    // Stops the searcher's own scheduled checks, so the mode changes only when the loop asks, once
    // for each row.
    searcher.CancelInvoke("CheckSearchMode");
    engine::Transform& pet = place.Object("CharController").transform();
    for (const Row& row : rows) {
        pet.SetPosition(row.pet);
        // One frame lets the new position take effect before the searcher looks.
        place.Step();
        searcher.CheckSearchMode();
        EXPECT_EQ(searcher.CurrentSearchMode, row.mode) << row.why;
        // The chase aims at the child Sammy, although the test moves its parent. Outside a chase
        // the target must be something else.
        EXPECT_EQ(searcher.CurrentTarget.Get() == &place.Object("CharController/Sammy").transform(),
                  row.chasing)
            << row.why;
        EXPECT_EQ(place.Object("Round/Seen").activeSelf(), row.chasing) << row.why;
        EXPECT_FLOAT_EQ(agent.Speed, row.speed) << row.why;
    }
    // The last row caught the pet; one more frame lets the round and the agents react before the
    // final checks.
    place.Step();
    EXPECT_EQ(Round().outcome(), SurvivalModeGame::Outcome::Caught);
    EXPECT_TRUE(place.Get<engine::AudioSource>("Round/Heartbeat").mute);
    EXPECT_FALSE(agent.enabled()) << "every searcher stops where it stands";
}

}  // namespace

namespace {

// A body dropped on a deadly slab, and the joystick that a deadly touch switches off.
nlohmann::json DropOnSlab(const std::string& tag) {
    // The slab's 0.2 height is centred on y = 0, while the sphere's lowest point starts at 0.7, so
    // the body has to fall before it touches. The contact is therefore a real collision and not an
    // overlap at the start.
    return {{"objects",
             {{{"name", "Slab"},
               {"scale", {4, 0.2, 4}},
               {"components", {{{"type", "BoxCollider"}}, {{"type", "DeadCollider"}}}}},
              {{"name", "Body"},
               {"tag", tag},
               {"position", {0, 1, 0}},
               {"components", {{{"type", "Rigidbody"}}, {{"type", "SphereCollider"}, {"Radius", 0.3}}}}},
              {{"name", "Joystick"}, {"components", {{{"type", "OnScreenJoystick"}}}}}}}};
}

// A death removes the DeadCollider component, which is why a second touch can't kill again, and
// switches the joystick off. The untagged body makes the same fall and must leave both as they
// were.
TEST(DeadCollider, OnlyThePetDiesOnItAndOnlyOnce) {
    struct Case {
        const char* tag;
        bool kills;
    };
    for (const Case& c : {Case{"Player", true}, Case{"Untagged", false}}) {
        testing_support::SceneHarness h(DropOnSlab(c.tag).dump());
        h.RunSeconds(1.5f);
        EXPECT_EQ(h.Object("Slab").GetComponent<game::DeadCollider>() == nullptr, c.kills) << c.tag;
        EXPECT_EQ(h.Get<engine::OnScreenJoystick>("Joystick").enabled(), !c.kills) << c.tag;
    }
}

}  // namespace

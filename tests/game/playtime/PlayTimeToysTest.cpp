/*
 * Plays through the room's entry and each toy, checking modes, coins and what is left behind.
 * Every test creates its own room, starts a level on the game controller, acts through swipes or
 * direct calls, and runs frames up to the moment of interest. Coins are compared as differences
 * because the balance is stored outside the room. Many waits sit close to a timer's end, so
 * changing a delay in the game means changing the seconds here.
 */
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/core/HomeButton.h"
#include "game/playtime/CatLaser.h"
#include "game/playtime/CatPlayBox.h"
#include "game/playtime/CatShower.h"
#include "game/playtime/JumpUpScreen.h"
#include "game/playtime/SwipeScript.h"
#include "tests/game/playtime/PlayTimeRoom.h"

#include <gtest/gtest.h>

namespace {

using playtime_testing::PlayTimeRoom;
using Mode = game::PlayTimeGame::GameMode;

class PlayTimeToysTest : public place_testing::FreshProcess {
protected:
    // Where a world point shows on the main camera, as a share of the screen.
    static glm::vec2 ShareOf(PlayTimeRoom& room, glm::vec3 world) {
        // Swipe takes shares of the screen, while the camera gives pixels, so the result is
        // divided by the 1280 by 720 screen. The depth in z is dropped.
        const engine::Camera* camera = engine::Camera::Main(room.scene());
        const glm::vec3 pixel = camera->WorldToScreenPoint(world);
        return glm::vec2(pixel) / glm::vec2(1280, 720);
    }
    // Every menu button shows and the exit is hidden, the cat wanders again.
    static void ExpectMenuMode(PlayTimeRoom& room) {
        for (const char* button : {"LaserButton", "BathButton", "BallButton", "FeedButton", "HomeButton"})
            EXPECT_TRUE(room.Object(std::string("Canvas/UIRoot/") + button).activeSelf()) << button;
        EXPECT_FALSE(room.Object("Canvas/UIRoot/ExitButton").activeSelf());
        EXPECT_TRUE(room.wander().enabled());
        EXPECT_FALSE(room.cat().enabled());
    }
    static int Swiped(PlayTimeRoom& room) {
        // Balls and fish both carry SwipeScript, so this counts either kind.
        return static_cast<int>(room.scene().FindObjectsOfType<game::SwipeScript>(true).size());
    }
};

TEST_F(PlayTimeToysTest, TheEntryWalksToTheScreenJumpsAndThenShowsTheMenu) {
    PlayTimeRoom room(false);
    EXPECT_FALSE(room.Object("Canvas/UIRoot").activeSelf());
    auto& entry = *room.Object("Cat").GetComponent<game::JumpUpScreen>();
    // The walk is over within 3 seconds and the jump within 2.1 more. That makes about 5.1, which
    // is why the 6 seconds of kEntrySeconds are enough for the other tests.
    room.RunSeconds(3);
    ASSERT_TRUE(entry.arrived());
    EXPECT_NEAR(room.cat().transform().position().z, room.Object("JumpAtPoint").transform().position().z, 0.3f);
    EXPECT_FALSE(room.Object("Canvas/UIRoot").activeSelf()) << "the jump plays first";
    room.RunSeconds(2.1f);
    EXPECT_TRUE(room.Object("Canvas/UIRoot").activeSelf());
    EXPECT_EQ(room.game().CurrentGameMode(), Mode::Menu);
    ExpectMenuMode(room);
}

TEST_F(PlayTimeToysTest, EachToyRecordsItsEventAndLeavingItReturnsToTheMenuMode) {
    struct Case {
        // A pointer to the start method lets one loop run all four levels; each case gets a new
        // room, so the last event belongs to its own start.
        void (game::PlayTimeGame::*start)();
        Mode mode;
        const char* name;
    };
    for (const Case& c : {Case{&game::PlayTimeGame::StartLaserLevel, Mode::Laser, "Laser"},
                          Case{&game::PlayTimeGame::StartShowerLevel, Mode::Shower, "Shower"},
                          Case{&game::PlayTimeGame::StartBallLevel, Mode::Ball, "Ball"},
                          Case{&game::PlayTimeGame::StartFishLevel, Mode::Fish, "Fish"}}) {
        SCOPED_TRACE(c.name);
        PlayTimeRoom room;
        (room.game().*c.start)();
        room.Step();
        EXPECT_EQ(room.game().CurrentGameMode(), c.mode);
        EXPECT_TRUE(room.Object("Canvas/UIRoot/ExitButton").activeSelf());
        EXPECT_FALSE(room.Object("Canvas/UIRoot/LaserButton").activeSelf());
        const auto& last = room.analytics().events.back();
        EXPECT_EQ(last.name, "playtime_level");
        EXPECT_EQ(last.parameters, (platform::Analytics::Parameters{{"name", c.name}}));
        room.RunSeconds(1);
        room.game().EndLevel();
        room.Step();
        ExpectMenuMode(room);
        EXPECT_EQ(Swiped(room), 0) << "no throwable item is left";
        // Bowl and wash level are checked after every toy, not only after the fish and the shower,
        // so each exit has to leave the same clean menu state.
        EXPECT_FALSE(room.Object("Bowl").activeSelf());
        EXPECT_FALSE(room.Object("WashLevel").activeSelf());
        EXPECT_TRUE(room.Object("GameCamera").activeSelf());
    }
}

TEST_F(PlayTimeToysTest, TheCatChasesTheLaserPouncesWhenCloseAndGoesHomeWhenTheFingerLifts) {
    PlayTimeRoom room;
    room.game().StartLaserLevel();
    room.RunSeconds(3);
    const glm::vec3 spot(2.5f, 0, -1);
    const glm::vec2 at = ShareOf(room, spot);
    // Moves by only 0.001 of the screen in 3 seconds, which in effect holds the finger on the spot
    // while the cat runs there.
    room.Swipe(at, at + glm::vec2(0.001f, 0), 3);
    auto& laser = *room.Object("Toys").GetComponent<game::CatLaser>();
    EXPECT_TRUE(room.Object("LaserDot").activeSelf());
    EXPECT_NEAR(room.Object("LaserDot").transform().position().x, spot.x, 0.1f);
    EXPECT_LT(glm::distance(room.cat().transform().position(), spot), 1.2f) << "the cat ran to the dot";
    EXPECT_TRUE(laser.interactingWithLaser()) << "close to the dot it pounces";
    room.RunSeconds(3);
    EXPECT_FALSE(laser.interactingWithLaser());
    EXPECT_LT(glm::distance(room.cat().transform().position(), room.cat().startPos()), 1.0f)
        << "with no finger down the cat goes home";
}

TEST_F(PlayTimeToysTest, ABoxPaysOnceHoweverOftenTheCatHitsItAndGoesFiveSecondsLater) {
    PlayTimeRoom room;
    room.game().StartLaserLevel();
    const int before = PlayTimeRoom::Coins();
    engine::GameObject* box = room.scene().Instantiate("prefabs/playtime/PlayBox", glm::vec3(3, 2, 3), glm::quat(1, 0, 0, 0));
    ASSERT_NE(box, nullptr);
    // The handle turns false once the object is destroyed, whereas the plain pointer would dangle
    // and cannot be tested.
    engine::Handle<engine::GameObject> handle(box);
    room.RunSeconds(1.5f);
    engine::Collider& cat = *room.cat().gameObject().GetComponent<engine::Collider>();
    auto& playBox = *box->GetComponent<game::CatPlayBox>();
    for (int hit = 0; hit < 3; ++hit) {
        // Calls the trigger directly, so the number of hits does not depend on where the cat
        // walks. One payment gives 150; three would give 450.
        playBox.OnTriggerEnter(cat);
        room.Step();
    }
    EXPECT_TRUE(playBox.rewardGiven());
    EXPECT_EQ(PlayTimeRoom::Coins() - before, 150);
    // Three frames of 0.02 have passed since the first hit, so this ends at 4.86 seconds and the
    // next wait at 5.26, one on each side of the five.
    room.RunSeconds(4.8f);
    EXPECT_TRUE(handle) << "still there before five seconds";
    room.RunSeconds(0.4f);
    EXPECT_FALSE(handle);
}

TEST_F(PlayTimeToysTest, SoapingThenRinsingEveryBubblePaysForEachAndStartsAFreshWash) {
    PlayTimeRoom room;
    const glm::vec3 home = room.cat().startPos();
    // The cat must be away from home, or the check at the end could not tell whether it was
    // brought back.
    ASSERT_GT(glm::distance(room.cat().transform().position(), home), 0.5f) << "the cat has wandered off";
    room.game().StartShowerLevel();
    room.RunSeconds(1.5f);
    EXPECT_NEAR(glm::distance(room.cat().transform().position(), room.Object("WashStartPoint").transform().position()), 0, 1e-3f);
    auto& shower = *room.Object("WashLevel/Shower").GetComponent<game::CatShower>();
    const int bubbles = static_cast<int>(shower.Bubbles.size());
    const int before = PlayTimeRoom::Coins();
    // Every bubble, one touch each, until the soap phase ends; then again to rinse.
    const auto touchEach = [&] {
        // The screen point is worked out anew for each bubble just before its touch. A swipe from
        // a point to itself for 0.02 seconds is a one-frame tap, and the half second after it
        // keeps the touches apart.
        for (const auto& bubble : shower.Bubbles) {
            const glm::vec2 at = ShareOf(room, bubble->transform().position());
            room.Swipe(at, at, 0.02f);
            room.RunSeconds(0.5f);
        }
    };
    touchEach();
    EXPECT_FALSE(shower.showingSoap()) << "more than 80 % soaped ends the soap phase";
    const int soaped = PlayTimeRoom::Coins() - before;
    // Each bubble pays 25. With 10 bubbles the bound is 10 * 25 * 8 / 10 = 200, so at least 9 must
    // have paid 225.
    EXPECT_GT(soaped, bubbles * 25 * 8 / 10);
    EXPECT_EQ(soaped % 25, 0);
    touchEach();
    const int paid = PlayTimeRoom::Coins() - before;
    EXPECT_GT(paid, 2 * bubbles * 25 * 8 / 10);
    // Soap and rinse pay at most once per bubble: with 10 bubbles the total lies above 400 and at
    // or below 500, so touching a finished bubble again earns nothing.
    EXPECT_LE(paid, 2 * bubbles * 25);
    room.RunSeconds(2.5f);
    EXPECT_TRUE(shower.showingSoap()) << "a clean cat gets a fresh wash";
    EXPECT_FALSE(room.Object("Canvas/CleanText").activeSelf());
    room.game().EndLevel();
    room.Step();
    // One frame after EndLevel leaves no time for a walk, so the cat has to be placed at home
    // directly.
    EXPECT_NEAR(glm::distance(room.cat().transform().position(), home), 0, 1e-3f) << "the cat is back where it stood when the scene started";
    for (const auto& bubble : shower.Bubbles) EXPECT_FALSE(bubble->GetComponent<engine::Renderer>()->enabled());
}

TEST_F(PlayTimeToysTest, ASwipedBallPaysItsThrowAndTheNextBallComesWhenItIsPutAway) {
    PlayTimeRoom room;
    room.game().StartBallLevel();
    room.Step();
    ASSERT_EQ(Swiped(room), 1);
    const int before = PlayTimeRoom::Coins();
    room.Swipe({0.5f, 0.15f}, {0.5f, 0.45f}, 0.2f);
    EXPECT_EQ(PlayTimeRoom::Coins() - before, 50);
    engine::GameObject& ball = room.scene().FindObjectsOfType<game::SwipeScript>().front()->gameObject();
    const glm::vec3 thrownFrom = ball.transform().position();
    room.RunSeconds(1);
    EXPECT_GT(ball.transform().position().z, thrownFrom.z + 1) << "it flies into the room";
    // With the second before it this makes 4.2 seconds, enough for the thrown ball to be put away.
    // The reference to it must not be used after this wait.
    room.RunSeconds(3.2f);
    EXPECT_EQ(Swiped(room), 1) << "the thrown ball went and the next one came";
    EXPECT_EQ(PlayTimeRoom::Coins() - before, 50);
}

TEST_F(PlayTimeToysTest, AFishThatMissesTheBowlPaysOnlyItsThrowAndOneInTheBowlPays200) {
    PlayTimeRoom room;
    room.game().StartFishLevel();
    room.Step();
    const int before = PlayTimeRoom::Coins();
    // Ends far to the right, so the fish flies past the bowl and earns just the 50 for the throw.
    room.Swipe({0.5f, 0.15f}, {0.95f, 0.2f}, 0.2f);
    room.RunSeconds(4.2f);
    EXPECT_EQ(PlayTimeRoom::Coins() - before, 50) << "the throw pays, the bowl does not";
    ASSERT_EQ(Swiped(room), 1) << "the next fish came once the first was put away";

    engine::GameObject& fish = room.scene().FindObjectsOfType<game::SwipeScript>().front()->gameObject();
    engine::Handle<engine::GameObject> first(&fish);
    // Physics has to move the fish for it to drop, so it is made non-kinematic and set 0.3 above
    // the bowl. It was never swiped, so it adds only the bowl's 200 to the earlier 50.
    fish.GetComponent<engine::Rigidbody>()->IsKinematic = false;
    fish.transform().SetPosition(room.Object("Bowl").transform().position() + glm::vec3(0, 0.3f, 0));
    room.RunSeconds(0.2f);
    EXPECT_FALSE(first) << "the bowl keeps the fish";
    EXPECT_EQ(PlayTimeRoom::Coins() - before, 250);
    EXPECT_EQ(Swiped(room), 1) << "the next fish comes at once";
}

TEST_F(PlayTimeToysTest, TheHomeButtonLeavesForTheStartMenuThroughTheLoadingScene) {
    PlayTimeRoom room;
    room.Object("Canvas/UIRoot/HomeButton").GetComponent<game::HomeButton>()->GoHome();
    room.RunSeconds(0.5f);
    EXPECT_NE(room.scene().name(), "PlayTimeHouse");
    // Half a second may end in the loading scene or already in the start menu, so both names pass.
    EXPECT_TRUE(room.scene().name() == "Loading" || room.scene().name() == "DavIruStart") << room.scene().name();
}

}  // namespace

#include "engine/device/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "game/frontend/EnableProps.h"
#include "game/frontend/PetScreenshotCreator.h"
#include "game/frontend/RateButton.h"
#include "game/frontend/ShareButton.h"
#include "game/frontend/ShareUtil.h"
#include "game/frontend/Shop.h"
#include "tests/game/frontend/MenuFixture.h"
#include "tests/support/TempDir.h"

#include <cmath>

namespace {

using menu_testing::Menu;

// Each inner pair starts with a string, so nlohmann::json reads the outer braces as an object with
// the key "objects" and not as an array.
nlohmann::json Scene(std::vector<nlohmann::json> objects) {
    return {{"objects", objects}};
}

class MenuHelpersTest : public menu_testing::FreshMenuProcess {};

TEST_F(MenuHelpersTest, AFoundAnimalLosesItsQuestionMarkAndWobblesWhileShown) {
    // Must be set before the Menu is built: the first checks run without a single Step, so the
    // found state has to be applied by the time the constructor returns.
    game::SettingsStore::Set(game::SettingsKeys::AnimalUnlocked("Owl"), true);
    Menu menu(Scene({
        {{"name", "Owl"},
         {"components",
          {{{"type", "Image"}, {"color", {0, 0, 0, 1}}}, {{"type", "AnimalHeadImage"}}}},
         {"children", {{{"name", "QuestionMark"}}}}},
        {{"name", "Fox"},
         {"components",
          {{{"type", "Image"}, {"color", {0, 0, 0, 1}}}, {{"type", "AnimalHeadImage"}}}},
         {"children", {{{"name", "QuestionMark"}}}}},
    }));
    EXPECT_EQ(menu.Get<engine::Image>("Owl").color, (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(menu.Shown("Owl/QuestionMark"));
    EXPECT_EQ(menu.Get<engine::Image>("Fox").color, (engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(menu.Shown("Fox/QuestionMark"));
    // The start values lie outside the expected swing of 10 degrees either way, so the first frame
    // replaces both of them.
    float highest = -90, lowest = 90;
    for (int frame = 0; frame < 25; ++frame) {
        menu.Step();
        float z = menu.Object("Owl").transform().localEulerAngles().z;
        // Brings angles above 180 to their negative form, so a lean of 350 degrees counts as -10.
        // Without this the highest value would come out near 360.
        if (z > 180) z -= 360;
        highest = std::max(highest, z);
        lowest = std::min(lowest, z);
        // Fox was not unlocked and has to keep still during the same frames.
        EXPECT_FLOAT_EQ(menu.Object("Fox").transform().localEulerAngles().z, 0);
    }
    EXPECT_NEAR(highest, 10, 0.5f);
    EXPECT_NEAR(lowest, -10, 0.5f);
    menu.Object("Owl").SetActive(false);
    menu.Step();
    // Read one frame after hiding, and compared only with itself later: the head may stop at
    // whatever angle it had, but it must not move on.
    const float stopped = menu.Object("Owl").transform().localEulerAngles().z;
    menu.Step(10);
    EXPECT_FLOAT_EQ(menu.Object("Owl").transform().localEulerAngles().z, stopped);
}

TEST_F(MenuHelpersTest, PropsAppearOnceOneAfterAnotherFallAndGoAgain) {
    // Ball starts without gravity, so finding it on later shows that the activation switched it
    // on. Sign carries the tag that keeps a prop visible from the start.
    Menu menu(Scene({
        {{"name", "Props"},
         {"components", {{{"type", "EnableProps"}, {"Props", {"Ball", "Kite", "Sign"}}}}}},
        {{"name", "Ball"}, {"components", {{{"type", "Rigidbody"}, {"UseGravity", false}}}}},
        {{"name", "Kite"}},
        {{"name", "Sign"}, {"tag", "NoHideTag"}},
    }));
    EXPECT_FALSE(menu.Shown("Ball"));
    EXPECT_FALSE(menu.Shown("Kite"));
    EXPECT_TRUE(menu.Shown("Sign")) << "a prop tagged to stay is not hidden";
    auto& props = menu.Get<game::EnableProps>("Props");
    props.ActivateProps();
    props.ActivateProps();
    menu.Step();
    EXPECT_TRUE(menu.Shown("Ball"));
    EXPECT_TRUE(menu.Get<engine::Rigidbody>("Ball").UseGravity);
    EXPECT_FALSE(menu.Shown("Kite")) << "the next one waits 1 to 3 seconds";
    // Just longer than the longest wait of 3 seconds, so Kite must have come whatever wait was
    // picked.
    menu.RunSeconds(3.1f);
    EXPECT_TRUE(menu.Shown("Kite"));
    // Ball came in the first frame, so it is now 3.1 + 1.2 = 4.3 seconds old and past its 4
    // seconds.
    menu.RunSeconds(1.2f);
    EXPECT_FALSE(menu.Shown("Ball")) << "each prop goes 4 seconds after it came";
    EXPECT_EQ(log_.CountContaining("Props ActivateProps"), 2);
}

TEST_F(MenuHelpersTest, TheRecordingButtonIsOfferedOnlyAfterAStartedGame) {
    const nlohmann::json scene =
        Scene({{{"name", "Watch"}, {"components", {{{"type", "WatchLastRecordedVideo"}}}}}});
    {
        // The inner block ends this menu before the flag changes, so the second one starts from
        // the same scene with only the flag different.
        Menu menu(scene);
        EXPECT_EQ(menu.scene().Find("Watch"), nullptr);
    }
    // GameStarted returns a reference, so the assignment changes the shared flag itself.
    game::MenuHandover::GameStarted() = true;
    Menu menu(scene);
    EXPECT_NE(menu.scene().Find("Watch"), nullptr);
}

TEST_F(MenuHelpersTest, TheShopFillsItsOfferLabels) {
    // The shop starts inactive, and its labels have to be filled once it is activated and a frame
    // has run.
    Menu menu(Scene({
        {{"name", "Shop"},
         {"active", false},
         {"components",
          {{{"type", "Shop"}, {"RewardedVideoText", "Shop/Video"}, {"SurveyText", "Shop/Survey"}}}},
         {"children",
          {{{"name", "Video"}, {"components", {{{"type", "Text"}}}}},
           {{"name", "Survey"}, {"components", {{{"type", "Text"}}}}}}}},
    }));
    menu.Object("Shop").SetActive(true);
    menu.Step();
    EXPECT_EQ(menu.Get<engine::Text>("Shop/Video").text, "2000 Coins");
    EXPECT_EQ(menu.Get<engine::Text>("Shop/Survey").text, "3500 Coins");
}

TEST_F(MenuHelpersTest, SharingAndStoreButtonsGoThroughTheLinkService) {
    Menu menu(Scene({
        {{"name", "Share"}, {"components", {{{"type", "ShareButton"}}}}},
        {{"name", "Rate"},
         {"components", {{{"type", "RateButton"}, {"PackageName", "com.example.cat"}}}}},
        {{"name", "Facebook"}, {"components", {{{"type", "FacebookShare"}}}}},
        {{"name", "More"}, {"components", {{{"type", "MoreGamesButton"}}}}},
    }));
    // The click order fixes the order of the records below: shares[0] comes from ShareButton and
    // shares[1] from FacebookShare, while openedUrls holds the more-games link before the store
    // page.
    menu.Object("More").SendMessage("OnClick");
    menu.Get<game::ShareButton>("Share").OnClick();
    menu.Get<game::RateButton>("Rate").OnClick();
    menu.Object("Facebook").SendMessage("Share");
    // Fatal on a wrong size, because the next lines index both entries.
    ASSERT_EQ(menu.share->shares.size(), 2u);
    EXPECT_EQ(menu.share->shares[0].first, "I'm playing Draventa.");
    EXPECT_TRUE(menu.share->shares[0].second.starts_with("You should play too! https://"));
    EXPECT_EQ(menu.share->shares[1].first, "I'm playing Kavorly");
    EXPECT_TRUE(
        menu.share->shares[1].second.starts_with("It's super fun! You should play too! #draventa"));
    EXPECT_EQ(menu.share->openedUrls,
              (std::vector<std::string>{
                  std::string(game::ShareUtil::MoreGamesLink),
                  "https://play.google.com/store/apps/details?id=com.example.cat"}));
}

TEST_F(MenuHelpersTest, MiniGameButtonsOpenTheirScenesAtOnce) {
    const std::pair<const char*, const char*> table[] = {
        {"LoadHoplithButton", "DogJumpGame"},
        {"LoadRopaloMiniGame", "CatSwingMenu"},
        {"LoadQuorinButton", "Quorin"},
    };
    for (const auto& [type, scene] : table) {
        Menu menu(Scene({{{"name", "Button"}, {"components", {{{"type", type}}}}}}));
        menu.Object("Button").SendMessage("OnClick");
        // One frame has to be enough for the change of scene; that is what "at once" means here.
        menu.Step();
        EXPECT_EQ(menu.scene().name(), scene) << type;
    }
}

// A screen of one colour, as the desktop client's capture would read it.
class PlainScreen : public engine::ScreenCapture {
public:
    engine::CaptureResult Capture() override {
        // The buffer must match the stated size: 64 x 32 pixels with 3 bytes each make 6144 bytes.
        return {engine::PixelImage{64, 32, 3, std::vector<uint8_t>(64 * 32 * 3, 90)}, ""};
    }
};

TEST_F(MenuHelpersTest, TheIconToolWritesOneIconPerPetAndAccessory) {
    testing_support::TempDir dir;
    nlohmann::json pet = {
        {"name", "Sammy"},
        {"children",
         {{{"name", "WearItems"}, {"components", {{{"type", "WearItems"}, {"HatResizeRatio", 1}}}}},
          {{"name", "HatPoint"}},
          {{"name", "GlassesPoint"}},
          {{"name", "MoustachePoint"}}}}};
    // A deep copy, so Rex has the same WearItems component and attachment points as Sammy and
    // differs only in name.
    nlohmann::json rex = pet;
    rex["name"] = "Rex";
    Menu menu(Scene({
        pet,
        rex,
        {{"name", "TopHat"}, {"tag", "WearItemHat"}},
        {{"name", "none"}},
        {{"name", "Seat"}},
        {{"name", "Tool"},
         {"active", false},
         {"components",
          {{{"type", "PetScreenshotCreator"},
            {"Pets", {"Sammy", "Rex"}},
            {"Accessories", {"TopHat", "none"}},
            {"PetSitPoint", "Seat"},
            {"OutputFolder", dir.Path().string()}}}}},
    }));
    // The tool starts inactive so that the capture service can be put in place first; activating
    // it starts the run.
    menu.runtime().services().Set<engine::ScreenCapture>(std::make_shared<PlainScreen>());
    menu.Object("Tool").SetActive(true);
    menu.RunSeconds(1.5f);
    EXPECT_TRUE(menu.Get<game::PetScreenshotCreator>("Tool").finished());
    // Two pets times two accessories give four files, named pet, underscore, accessory. "none"
    // counts as an accessory and gets its own icon.
    for (const char* icon :
         {"Sammy_TopHat.png", "Sammy_none.png", "Rex_TopHat.png", "Rex_none.png"})
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / icon)) << icon;
    EXPECT_EQ(menu.scene().Find("Rex")->transform().localPosition(), glm::vec3(100, 100, 100));
}

// The rating question covers the menu, so the pet on show steps away until it is answered.
TEST_F(MenuHelpersTest, TheRatingPromptHidesTheShownPetUntilItCloses) {
    // Builds on the full menu document, since the prompt needs a pet on show. The panels are added
    // inactive so that opening one is visible to the test.
    nlohmann::json document = menu_testing::MenuDocument();
    document["objects"].push_back({{"name", "RatePanel"}, {"active", false}});
    document["objects"].push_back({{"name", "BadRatePanel"}, {"active", false}});
    document["objects"].push_back(
        {{"name", "Rate"},
         {"components",
          {{{"type", "Rate"}, {"RatePanel", "RatePanel"}, {"BadRatePanel", "BadRatePanel"}}}}});
    Menu menu(document);
    // Without a pet shown at the start, finding it hidden later would prove nothing.
    ASSERT_TRUE(menu.Shown("Cats/Sammy"));
    menu.scene().Find("Rate")->SendMessage("ShowRatingPrompt");
    EXPECT_TRUE(menu.Shown("RatePanel"));
    EXPECT_FALSE(menu.Shown("Cats/Sammy"));
    menu.scene().Find("Rate")->SendMessage("CloseRatePanel");
    EXPECT_FALSE(menu.Shown("RatePanel"));
    EXPECT_TRUE(menu.Shown("Cats/Sammy"));
}

}  // namespace

/*
 * Checks what a scene start does with the chosen pet and accessory, which Game keeps outside the
 * scene: which pet model is active and what hangs on its hat point. The choices are set before the
 * Place is built, because the scene reads them while it starts.
 */
#include "tests/game/core/PlaceFixture.h"

namespace {

using place_testing::Place;
using place_testing::PlaceDocument;

class PetLoadingTest : public place_testing::FreshProcess {
protected:
    // The pet root with two pet models.
    static nlohmann::json TwoPets() {
        // The Pets list given here replaces the single-entry default in PetRoot.
        nlohmann::json document =
            PlaceDocument({}, {{"Pets", {"CharController/Sammy", "CharController/Oreo"}}});
        nlohmann::json& root = document["objects"][2];
        // This is a copy, so renaming it leaves Sammy as it is, and Oreo gets the same accessory
        // points.
        nlohmann::json oreo = root["children"][0];
        oreo["name"] = "Oreo";
        root["children"].push_back(oreo);
        return document;
    }
};

TEST_F(PetLoadingTest, TheChosenPetIsShownWhateverItsLetterCase) {
    game::Game::PetName() = "oREO";
    Place place("Farm", TwoPets());
    EXPECT_FALSE(place.Object("CharController/Sammy").activeSelf());
    EXPECT_TRUE(place.Object("CharController/Oreo").activeSelf());
    EXPECT_EQ(place.game().PetPlayer->name, "Oreo");
}

TEST_F(PetLoadingTest, NoChoiceShowsTheDefaultCat) {
    // The type starts as NotCat and no name is set; loading must put both right.
    game::Game::CurrentPetType() = game::Game::PetType::NotCat;
    Place place("Farm", TwoPets());
    EXPECT_EQ(game::Game::PetName(), "Sammy");
    EXPECT_EQ(game::Game::CurrentPetType(), game::Game::PetType::Cat);
    EXPECT_TRUE(place.Object("CharController/Sammy").activeSelf());
}

TEST_F(PetLoadingTest, TheAccessoryGoesOnItsPointAtThePetsScale) {
    game::Game::PetName() = "Sammy";
    game::Game::CurrentAccessory() = "TopHat";
    Place place("Farm", TwoPets());
    engine::GameObject& hat = place.Object("CharController/Sammy/HatPoint/TopHat");
    // The 2 is the HatResizeRatio in PetRoot. The position is relative to HatPoint, so zero means
    // exactly on it.
    EXPECT_EQ(hat.transform().localScale(), glm::vec3(2));
    EXPECT_EQ(hat.transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(game::WearItems::CurrentHat().Get(), &hat);
    game::Game::CurrentAccessory() = "none";
    place.Load("Beach", PlaceDocument({}));
    EXPECT_EQ(game::WearItems::CurrentHat().Get(), nullptr) << "gone with its scene";
}

TEST_F(PetLoadingTest, NoneInAnyCaseAndUnsafeNamesLoadNothing) {
    for (const char* accessory : {"none", "NoNe", "", "../scenes/TestPlace"}) {
        SetUp();
        game::Game::CurrentAccessory() = accessory;
        Place place("Farm", TwoPets());
        EXPECT_EQ(place.Object("CharController/Sammy/HatPoint").transform().childCount(), 0)
            << accessory;
        EXPECT_FALSE(game::WearItems::CurrentHat()) << accessory;
        TearDown();
    }
    // SetUp replaces only the store, so the log still holds what the last case wrote.
    EXPECT_TRUE(log_.Contains("Accessory name '../scenes/TestPlace' is not a plain resource name"));
}

}  // namespace

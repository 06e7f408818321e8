#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraFilter.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/motion/DestructibleBarrel.h"
#include "engine/motion/ExplosionPiece.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/SettingsKeys.h"
#include "game/interactions/AnimalChaseArea.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "tests/game/interactions/InteractionRoom.h"

#include <functional>

namespace {

using interaction_testing::InteractionRoom;

bool Dropped(InteractionRoom& room, const std::string& path) {
    engine::GameObject* item = room.scene().Find(path);
    return item && item->activeSelf() && !item->transform().parent();
}
bool FilterShown(InteractionRoom& room, const char* object) {
    return room.Get<engine::CameraFilter>(object).enabled();
}

// Each item interaction started once from its object and run for its time; "Next" counts the
// hand-overs, and the check looks at what changed.
TEST(ItemInteractionTest, EachInteractionActsAndHandsOver) {
    const interaction_testing::InteractionCase cases[] = {
        {"Fridge", 0.5f, 1, "DropItemInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_FALSE(room.Get<engine::Rigidbody>("Milk").IsKinematic);
             EXPECT_TRUE(room.Get<engine::Rigidbody>("Milk").UseGravity);
             EXPECT_LT(room.Object("Milk").transform().position().y, 1);
             EXPECT_FALSE(room.Object("Fridge/Cheese").activeSelf());
         }},
        {"Granny", 0.1f, 1, "GiveItemInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_TRUE(room.Object("Granny/Cookie").activeSelf());
             EXPECT_TRUE(Bubble(room).enabled());
             EXPECT_EQ(Bubble(room).text, "Have a cookie");
             room.RunSeconds(5);
             EXPECT_FALSE(Bubble(room).enabled());
             EXPECT_EQ(room.Object("Granny").tag, "Untagged");
             EXPECT_EQ(room.Object("Granny").GetComponent<game::Interaction>(), nullptr);
         }},
        {"Postman", 0.3f, 1, "GiveItemInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_EQ(Bubble(room).text, "Thanks!");
             EXPECT_EQ(room.Object("Letter").transform().parent(), nullptr);
             EXPECT_FALSE(room.Get<engine::Rigidbody>("Letter").IsKinematic);
             room.RunSeconds(5);
             EXPECT_FALSE(Bubble(room).enabled());
         }},
        {"Trophy", 0.1f, 0, "", {}},
        // The shop glasses come off for a hat too, and the hat goes on the hat point.
        {"HatStand", 0.1f, 1, "WearItemInteraction : HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Find("CharController/Sammy/GlassesPoint/ShopGlasses"), nullptr);
             EXPECT_NE(room.Find("CharController/Sammy/HatPoint/TopHat"), nullptr);
         }},
        {"ToyBox", 0.1f, 0, "PopupItemInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_GT(room.Get<engine::Rigidbody>("ToyBox/Ball").velocity().y, 1);
             EXPECT_EQ(room.Object("ToyBox").tag, "Untagged");
             EXPECT_EQ(room.Get<engine::FollowCamera>("Multipurpose Camera Rig").target.Get(),
                       &room.Object("CamPoint").transform());
             room.RunSeconds(0.2f);
             EXPECT_EQ(room.Get<engine::FollowCamera>("Multipurpose Camera Rig").target.Get(),
                       &room.Object("CharController").transform());
         }},
        // Two pieces of 0.2 s strokes: each takes 0.3 s, the friend cheers at the end.
        {"Sandpit", 0.9f, 1, "",
         [](InteractionRoom& room) {
             EXPECT_TRUE(room.Object("Sandpit/Tower").activeSelf());
             EXPECT_TRUE(room.Object("Sandpit/Wall").activeSelf());
             EXPECT_FALSE(room.Object("Sandpit/Sand").activeSelf());
             EXPECT_TRUE(room.Get<engine::Animator>("Sandpit/Crab").GetBool("trigger_excited"));
             EXPECT_EQ(room.Object("Sandpit").tag, "Untagged");
         }},
        {"Mug", 0.2f, 0, "CoffeeInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_TRUE(FilterShown(room, "Multipurpose Camera Rig/Main Camera"));
             room.RunSeconds(0.3f);
             EXPECT_FALSE(FilterShown(room, "Multipurpose Camera Rig/Main Camera"));
         }},
        {"Bottle", 0.2f, 0, "DrunkInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_TRUE(FilterShown(room, "Wobble"));
             room.RunSeconds(0.3f);
             EXPECT_FALSE(FilterShown(room, "Wobble"));
         }},
        {"Lab", 1.1f, 0, "",
         [](InteractionRoom& room) {
             EXPECT_TRUE(room.Get<engine::Rigidbody>("Lab/Glass/Beaker").UseGravity);
             EXPECT_FALSE(room.Object("Lab/Glass/SmokeParticle").activeSelf());
             EXPECT_TRUE(room.Object("Lab/Fire1").activeSelf());
             EXPECT_TRUE(room.Object("Lab/Fire2").activeSelf());
         }},
        {"Extinguisher", 0.1f, 0, "FireExtinguisherInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_TRUE(room.Object("Extinguisher/SmokeParticles").activeSelf());
             EXPECT_GT(room.Get<engine::Rigidbody>("Extinguisher").velocity().y, 1);
             room.RunSeconds(10);
             EXPECT_FALSE(room.Object("Extinguisher/SmokeParticles").activeSelf());
         }},
        // The follow-on starts when the bubble hides; the sparkle stays.
        {"Parrot", 0.6f, 1, "SpeechInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_FALSE(Bubble(room).enabled());
             EXPECT_NE(room.Find("Parrot/InteractionStarTwinkle"), nullptr);
             EXPECT_EQ(room.Object("Parrot").GetComponent<game::Interaction>(), nullptr);
         }},
        {"Crowd", 0.3f, 1, "EmoteInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_EQ(room.Object("Crowd").tag, "Untagged");
             EXPECT_EQ(room.Object("Crowd").GetComponent<game::Interaction>(), nullptr);
         }},
        {"Fox", 0.1f, 0, "AnimalFriendUnlockInteraction HandleInteraction",
         [](InteractionRoom& room) {
             EXPECT_FALSE(room.Get<engine::MeshRenderer>("Fox").enabled());
             EXPECT_EQ(room.Object("Fox").GetComponent<engine::Collider>(), nullptr);
             EXPECT_TRUE(room.Object("Fox/Sparkle").activeSelf());
         }},
    };
    interaction_testing::RunInteractionCases("Items.json", cases);
}

// A dispenser releases one item per press in list order; once empty a press drops nothing and
// hands nothing over.
TEST(ItemInteractionTest, DispenserDropsOneItemPerPressUntilEmpty) {
    InteractionRoom room("Items.json");
    auto& fridge = room.Get<game::Interaction>("Fridge");
    const char* items[] = {"Milk", "Cheese", "Ham"};
    for (int press = 0; press < 3; ++press) {
        fridge.HandleInteraction();
        room.Step();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Dropped(room, items[i]), i <= press) << "press " << press << " " << items[i];
    }
    fridge.HandleInteraction();
    room.Step();
    EXPECT_EQ(room.Runs("Next"), 3);
}

// Dropping all with 2 s between items drops at 0, 2 and 4 s; the interaction retires at 5 s, so
// the drop due at 6 s never comes.
TEST(ItemInteractionTest, DropAllStopsWhenTheInteractionRetires) {
    InteractionRoom room("Items.json");
    room.Get<game::Interaction>("Pantry").HandleInteraction();
    const float checks[] = {0.1f, 2.1f, 4.1f, 6.5f};
    const int dropped[] = {1, 2, 3, 3};
    float elapsed = 0;
    for (int i = 0; i < 4; ++i) {
        room.RunSeconds(checks[i] - elapsed);
        elapsed = checks[i];
        int loose = 0;
        for (const char* item : {"A", "B", "C", "D"})
            if (Dropped(room, item)) ++loose;
        EXPECT_EQ(loose, dropped[i]) << "at " << checks[i];
    }
    EXPECT_FALSE(room.Object("Pantry/D").activeSelf());
    EXPECT_EQ(room.Object("Pantry").tag, "Untagged");
    EXPECT_EQ(room.Runs("Next"), 0);
}

// A gift given twice shows it, hands over twice and retires once.
TEST(ItemInteractionTest, AGiftGivenTwiceRetiresOnce) {
    InteractionRoom room("Items.json");
    auto& granny = room.Get<game::Interaction>("Granny");
    granny.HandleInteraction();
    room.RunSeconds(1);
    granny.HandleInteraction();
    room.RunSeconds(4.1f);
    EXPECT_EQ(room.Runs("Next"), 2);
    EXPECT_EQ(room.Object("Granny").GetComponent<game::Interaction>(), nullptr);
    EXPECT_FALSE(Bubble(room).enabled());
    EXPECT_TRUE(room.Object("Granny/Cookie").activeSelf());
}

// A later message replaces an earlier one, and the earlier one's hide hides it too.
TEST(ItemInteractionTest, AnEarlierSpeechHidesTheLaterMessage) {
    InteractionRoom room("Items.json");
    room.Get<game::Interaction>("Parrot").HandleInteraction();
    room.RunSeconds(0.2f);
    room.Get<game::Interaction>("Crow").HandleInteraction();
    EXPECT_EQ(Bubble(room).text, "Caw");
    room.RunSeconds(0.2f);
    EXPECT_TRUE(Bubble(room).enabled());
    room.RunSeconds(0.12f);
    EXPECT_FALSE(Bubble(room).enabled());
    EXPECT_EQ(Bubble(room).text, "Caw");
}

// A fire put out before it spreads: with the fire interaction removed within the first second,
// the fire never starts.
TEST(ItemInteractionTest, AFirePutOutBeforeItSpreadsNeverStarts) {
    InteractionRoom room("Items.json");
    room.Get<game::Interaction>("Lab").HandleInteraction();
    room.RunSeconds(0.5f);
    room.Get<game::Interaction>("Hose").HandleInteraction();
    room.RunSeconds(2);
    EXPECT_FALSE(room.Object("Lab/Fire1").activeSelf());
    EXPECT_FALSE(room.Object("Lab/Fire2").activeSelf());
}

// The animal head is unlocked, stored and reported to analytics under its own name.
TEST(ItemInteractionTest, AnAnimalHeadIsUnlockedAndReported) {
    InteractionRoom room("Items.json");
    auto analytics = std::make_shared<platform::RecordingAnalytics>();
    room.scene().context().services.Set<platform::Analytics>(analytics);
    room.Get<game::Interaction>("Fox").HandleInteraction();
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "UnlockAnimalHeadAchievement");
    EXPECT_EQ(analytics->events[0].parameters, (platform::Analytics::Parameters{{"name", "Fox"}}));
    EXPECT_TRUE(game::SettingsStore::Has(game::SettingsKeys::AnimalUnlocked("fox")));
}

// The contact components: the dog stops with its found sound exactly at its distance and rests
// when its area is left, the stalk lies flat once, a plate breaks on a floor tagged in capitals,
// the barrel bursts a second after its fuse is shown, and the guard wears one of its outfits.
TEST(ItemInteractionTest, ContactComponentsReactByThemselves) {
    InteractionRoom room("Items.json");
    room.Step();
    auto& dog = room.Get<engine::Animator>("Dog");
    EXPECT_EQ(dog.GetInteger("running"), 0);
    EXPECT_TRUE(room.Get<engine::AudioSource>("Dog").isPlaying());
    room.Get<game::AnimalChaseArea>("Kennel").OnTriggerExit(
        room.Get<engine::Collider>("CharController"));
    room.Step(2);
    EXPECT_EQ(dog.GetInteger("running"), -1);
    EXPECT_EQ(room.Object("Dog").GetComponent<engine::AudioSource>(), nullptr);

    auto hit = [&room](const char* target, const char* by) {
        engine::Collision collision;
        collision.gameObject = &room.Object(by);
        for (const auto& component : room.Object(target).components())
            component->OnCollisionEnter(collision);
    };
    hit("Stalk", "CharController");
    room.Step();
    EXPECT_NEAR(room.Object("Stalk").transform().up().y, 0, 1e-4);
    EXPECT_EQ(room.Object("Stalk").GetComponent<engine::Collider>(), nullptr);

    hit("Plate", "CharController");
    EXPECT_TRUE(room.Object("Plate").activeSelf());
    hit("Plate", "Tiles");
    hit("Plate", "Tiles");
    room.Step();
    EXPECT_FALSE(room.Object("Plate").activeSelf());
    EXPECT_EQ(room.log.CountContaining("ExplodeCollide Do Explode True"), 1);
    EXPECT_EQ(room.scene().FindObjectsOfType<engine::ExplosionPiece>().size(), 3u);

    room.Object("Fuse").SetActive(true);
    room.RunSeconds(0.9f);
    EXPECT_FALSE(room.Get<engine::DestructibleBarrel>("Barrel").exploded());
    room.RunSeconds(0.2f);
    EXPECT_TRUE(room.Get<engine::DestructibleBarrel>("Barrel").exploded());

    const std::string outfit = room.Get<engine::SkinnedMeshRenderer>("Guard/Body").material().name;
    EXPECT_TRUE(outfit == "Red" || outfit == "Blue") << outfit;
}

// The fridge puts its food in the pet's mouth; it goes where the pet goes until the bowl takes
// it, then it falls there and stays. Each of the two scores once; a bowl pressed before the food
// was given leaves the hidden food in the fridge.
TEST(ItemInteractionTest, FoodFromTheFridgeIsCarriedToTheBowlAndDropped) {
    InteractionRoom room("Carry.json");
    engine::GameObject& pet = room.Object("CharController");
    engine::GameObject& sausage = room.Object("Fridge/Sausage");
    engine::GameObject& holder = room.Object("CharController/ItemHolder");
    EXPECT_FALSE(sausage.activeSelf());
    room.Press("Bowl");
    room.RunSeconds(0.3f);
    EXPECT_EQ(sausage.transform().parent(), &room.Object("Fridge").transform());
    EXPECT_TRUE(sausage.GetComponent<engine::Rigidbody>()->IsKinematic);

    room.Press("Fridge");
    room.Step();
    EXPECT_TRUE(sausage.activeSelf());
    EXPECT_EQ(sausage.transform().parent(), &holder.transform());
    EXPECT_EQ(Bubble(room).text, "A sausage!");
    pet.transform().SetPosition({3, 0.5, -0.45});
    room.Step();
    EXPECT_NEAR(sausage.transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(sausage.transform().position().z, 0, 1e-3f);
    const float carriedHeight = sausage.transform().position().y;

    room.Press("Bowl");
    room.RunSeconds(0.5f);
    EXPECT_EQ(sausage.transform().parent(), nullptr);
    EXPECT_FALSE(sausage.GetComponent<engine::Rigidbody>()->IsKinematic);
    EXPECT_LT(sausage.transform().position().y, carriedHeight - 0.1f);
    EXPECT_EQ(Bubble(room).text, "Dinner!");
    pet.transform().SetPosition({-3, 0.5, 0});
    room.Step();
    EXPECT_NEAR(sausage.transform().position().x, 3, 0.2f);

    room.Press("Fridge");
    room.Press("Bowl");
    EXPECT_EQ(room.Popups(), 2u);
    EXPECT_EQ(game::Game::TotalScore(), 200);
    EXPECT_EQ(room.game().points().current(), room.game().points().maximum());
    EXPECT_EQ(room.log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace

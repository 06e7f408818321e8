/*
 * Checks which rooms are drawn as the pet walks from floor to floor on devices with little memory.
 * Most of the tests use a small made-up house and hand floor contacts straight to the component,
 * then compare the list of active objects as one string. The last test loads the real house scene
 * and lets physics produce the contact. Room switching starts after the first second, so the tests
 * run past that point before they expect a change.
 */
#include "engine/core/Scene.h"
#include "engine/device/DeviceInfo.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "game/GameInstall.h"
#include "game/rendering/RoomRenderer.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::RoomRenderer;
using testing_support::SceneHarness;

constexpr const char* kHouse = R"({"objects": [
  {"name": "Pet", "components": [{"type": "RoomRenderer", "InitialRoom": "Kitchen",
     "Rooms": ["Kitchen", "Bedroom", "Hallway", "HallwayCloset"], "TimeTrial": "Course"}]},
  {"name": "Kitchen"}, {"name": "Bedroom"}, {"name": "Hallway"}, {"name": "HallwayCloset"},
  {"name": "Course"},
  {"name": "KitchenDoor", "tag": "DoorText"},
  {"name": "KitchenFloor", "tag": "Floor"}, {"name": "BedroomFloor", "tag": "Floor"},
  {"name": "HallwayFloor", "tag": "Floor"}, {"name": "HallwayRunFloor", "tag": "Floor"},
  {"name": "Rug", "tag": "Untagged"}
]})";

// The scene name matters as well as the memory, because the component removes itself in scenes it
// isn't meant for.
SceneHarness::Options Device(int memoryMb, std::string sceneName = "Game") {
    SceneHarness::Options options;
    options.memoryMb = memoryMb;
    options.sceneName = std::move(sceneName);
    return options;
}

// Wraps the made-up house so that a test reads as a series of touches and the rooms shown after
// each.
class House {
public:
    explicit House(SceneHarness::Options options) : harness(kHouse, std::move(options)) {}

    // Calls the collision handler directly with just the touched object filled in, so no physics
    // or pet movement is involved. The flush makes anything the handler destroyed disappear before
    // the next check.
    void Touch(const char* floor) {
        engine::Collision contact;
        contact.gameObject = &harness.Object(floor);
        harness.Get<RoomRenderer>("Pet").OnCollisionEnter(contact);
        harness.scene().FlushDestroyed();
    }
    // Joins the names of the active objects with spaces in the fixed order of the list, not in the
    // order they were switched on. KitchenDoor is a label, listed with the rooms because it is
    // hidden and shown too.
    std::string Shown() {
        std::string shown;
        for (const char* name :
             {"Kitchen", "Bedroom", "Hallway", "HallwayCloset", "Course", "KitchenDoor"})
            if (harness.Object(name).activeSelf())
                shown += std::string(shown.empty() ? "" : " ") + name;
        return shown;
    }

    SceneHarness harness;
};

TEST(RoomRendererTest, LargeDevicesShowEveryRoomAndKeepTheLabels) {
    House house(Device(2048));
    // Runs past the first second, when a small device would cut down to the starting room, so that
    // the full list really shows nothing was hidden.
    house.harness.RunSeconds(1.5f);
    house.Touch("BedroomFloor");
    EXPECT_EQ(house.Shown(), "Kitchen Bedroom Hallway HallwayCloset Course KitchenDoor");
}

TEST(RoomRendererTest, SmallDevicesShowTheRoomOfTheLastFloorTouched) {
    House house(Device(1024));
    house.harness.Step();
    // The first frame already hides the door label, while the rooms wait for the first second.
    EXPECT_EQ(house.Shown(), "Kitchen Bedroom Hallway HallwayCloset Course");
    house.Touch("BedroomFloor");  // before the first second: nothing changes yet
    house.harness.RunSeconds(1.1f);
    // The early bedroom touch was dropped, not saved for later: the initial room wins.
    EXPECT_EQ(house.Shown(), "Kitchen");
    house.Touch("HallwayFloor");
    // The hallway adds to what is shown: its closet, Course and the door label come on, and
    // Kitchen stays.
    EXPECT_EQ(house.Shown(), "Kitchen Hallway HallwayCloset Course KitchenDoor");
    house.Touch("Rug");
    EXPECT_EQ(house.Shown(), "Kitchen Hallway HallwayCloset Course KitchenDoor");
    house.Touch("BedroomFloor");
    // An ordinary room clears the other rooms and the label, but leaves Course as the hallway set
    // it.
    EXPECT_EQ(house.Shown(), "Bedroom Course");
    // Switched on by hand as a marker: if the repeated bedroom touch were acted on, Kitchen would
    // be hidden again.
    house.harness.Object("Kitchen").SetActive(true);
    house.Touch("BedroomFloor");  // the same floor again changes nothing
    EXPECT_EQ(house.Shown(), "Kitchen Bedroom Course");
    // This floor counts as hallway although its name isn't exactly HallwayFloor. Nothing is
    // hidden, so the marker and Bedroom both remain.
    house.Touch("HallwayRunFloor");
    EXPECT_EQ(house.Shown(), "Kitchen Bedroom Hallway HallwayCloset Course KitchenDoor");
}

// Uses the same memory size as the test that hides rooms, so the scene name alone makes the
// difference. The component goes but Pet stays, and the door label is left visible.
TEST(RoomRendererTest, RemovesItselfOnSmallDevicesOutsideTheHouseAndClassroom) {
    House house(Device(1024, "Garden1"));
    house.harness.RunSeconds(1.5f);
    house.harness.scene().FlushDestroyed();
    EXPECT_EQ(house.harness.Object("Pet").GetComponent<RoomRenderer>(), nullptr);
    EXPECT_EQ(house.Shown(), "Kitchen Bedroom Hallway HallwayCloset Course KitchenDoor");
}

class HouseRoomsTest : public place_testing::FreshProcess {};

// The house's own rooms and floors on a small device: after the first second only the pet's
// starting room shows, and standing on the kitchen floor shows the kitchen alone.
TEST_F(HouseRoomsTest, TheHouseShowsTheRoomOfTheFloorThePetStandsOn) {
    engine::Runtime runtime({DRAVENTA_CONTENT_DIR, 1});
    game::InstallGame(runtime);
    // Set before the scene loads, so that its components find the small size when they start.
    engine::DeviceInfo::Of(runtime.services()).memoryMb = 1024;
    ASSERT_TRUE(runtime.scenes().LoadNow("Game"));
    engine::Scene& scene = *runtime.activeScene();
    // Plays in fixed steps of 0.02 seconds, so 1.5 seconds is about 75 frames.
    auto run = [&](float seconds) {
        for (float played = 0; played < seconds; played += 0.02f) runtime.Tick(0.02f);
    };
    auto shown = [&] {
        std::string rooms;
        // Each lookup is dereferenced at once, so all four rooms must exist under HouseLayout,
        // active or not.
        for (const char* room : {"LivingRoom", "Kitchen", "Bedroom", "Bathroom"})
            if (scene.FindByPath(std::string("HouseLayout/") + room)->activeSelf())
                rooms += std::string(rooms.empty() ? "" : " ") + room;
        return rooms;
    };
    run(0.5f);
    engine::Button::Press(scene, "StartButton");
    run(1.5f);
    EXPECT_EQ(shown(), "LivingRoom");
    // Moves the body, not the transform, and then gives physics time to bring the pet into contact
    // with the kitchen floor.
    scene.FindByPath("CharController")
        ->GetComponent<engine::Rigidbody>()
        ->MovePosition({5, 0.5f, 4});
    run(1.5f);
    EXPECT_EQ(shown(), "Kitchen");
}

}  // namespace

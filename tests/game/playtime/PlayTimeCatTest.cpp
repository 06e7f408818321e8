/*
 * Checks how the play-time cat looks and how it goes home. Fur and accessory come from stored
 * settings, which have to be written before the room is created, since its constructor loads the
 * scene. The movement tests let the cat wander first and then send it back, measuring its distance
 * from its start position.
 */
#include "engine/camera/Camera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"
#include "tests/game/playtime/PlayTimeRoom.h"

#include <gtest/gtest.h>

namespace {

using playtime_testing::PlayTimeRoom;

class PlayTimeCatTest : public place_testing::FreshProcess {};

TEST_F(PlayTimeCatTest, ThePetNameInAnyCaseChoosesTheFurAndAnUnknownNameKeepsTheBody) {
    struct Case {
        const char* petName;
        std::vector<std::string> materials;
    };
    // OREO shows that case does not matter and that a fur can set more than one material; the
    // vectors compare in order, so the fur must come before the belly.
    for (const Case& c : {Case{"sammy", {"SammyFur"}}, Case{"OREO", {"OreoFur", "OreoBelly"}},
                          Case{"Panda", {""}}, Case{"", {""}}}) {
        SCOPED_TRACE(c.petName);
        game::SettingsStore::Set(game::SettingsKeys::PetName, std::string(c.petName));
        PlayTimeRoom room(false);
        std::vector<std::string> names;
        for (const auto& material : room.Object("Cat/Model/Body").GetComponent<engine::MeshRenderer>()->materials)
            names.push_back(material.name);
        EXPECT_EQ(names, c.materials);
    }
}

TEST_F(PlayTimeCatTest, TheWanderingCatPicksNoNewGoalAfterItIsSentHome) {
    PlayTimeRoom room;
    room.RunSeconds(2);
    room.wander().ReturnToStart();
    // Long enough to walk home and for a further goal to show itself. The second stretch then
    // compares the goal exactly, because nothing should write to it any more.
    room.RunSeconds(25);
    EXPECT_LT(glm::distance(room.cat().transform().position(), room.cat().startPos()), 1.0f);
    const glm::vec3 goal = room.wander().moveToPos();
    room.RunSeconds(25);
    EXPECT_EQ(room.wander().moveToPos(), goal);
    EXPECT_LT(glm::distance(room.cat().transform().position(), room.cat().startPos()), 1.0f);
}

TEST_F(PlayTimeCatTest, ACatSentHomeStopsThereAndTurnsToFaceTheCamera) {
    PlayTimeRoom room;
    room.RunSeconds(3);
    // Stops the test if the cat is still near home, where the later distance check would pass
    // without any walk.
    ASSERT_GT(glm::distance(room.cat().transform().position(), room.cat().startPos()), 1.0f);
    room.game().StartBallLevel();
    room.RunSeconds(6);
    EXPECT_LT(glm::distance(room.cat().transform().position(), room.cat().startPos()), 1.0f);
    EXPECT_FALSE(room.cat().IsMoving());
    glm::vec3 toCamera = engine::Camera::Main(room.scene())->transform().position() - room.cat().transform().position();
    // Height is dropped so that only the turn around the vertical axis counts. A dot product above
    // 0.98 allows about 11 degrees off the camera.
    toCamera.y = 0;
    const glm::vec3 facing = room.cat().transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_GT(glm::dot(glm::normalize(toCamera), facing), 0.98f);
}

TEST_F(PlayTimeCatTest, TheCatWearsTheChosenAccessoryAndNoneLeavesItBare) {
    struct Case {
        const char* accessory;
        bool worn;
    };
    for (const Case& c : {Case{"TopHat", true}, Case{"NONE", false}, Case{"", false}}) {
        SCOPED_TRACE(c.accessory);
        game::SettingsStore::Set(game::SettingsKeys::CurrentAccessory, std::string(c.accessory));
        PlayTimeRoom room(false);
        // Only asks whether something hangs on the hat point, so any child counts as worn.
        EXPECT_EQ(room.Object("Cat/Model/HatPoint").transform().childCount() > 0, c.worn);
    }
}

}  // namespace

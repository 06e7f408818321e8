#include "game/core/LevelCatalogue.h"
#include "tests/game/core/PlaceFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The multiplayer variant of every place, as the room setup names them.
constexpr const char* kMultiplayerScenes[] = {
    "GameMultiplayer",        "GardenMultiplayer2",    "ClassroomMultiplayer",
    "FarmMultiplayer",        "PlaygroundMultiplayer", "BeachMultiplayer",
    "FastFoodMultiplayer",    "SupermarketMultiplayer", "NatureOutdoorMultiplayer"};

struct PlaceScene {
    std::string name;
    game::GameTypeMode mode;
};

std::vector<PlaceScene> PlaceScenes() {
    std::vector<PlaceScene> scenes;
    for (const auto& [place, scene] : game::LevelCatalogue::LevelDict)
        scenes.push_back({std::string(scene), game::GameTypeMode::SinglePlayer});
    for (const char* scene : kMultiplayerScenes)
        scenes.push_back({scene, game::GameTypeMode::Multiplayer});
    return scenes;
}

bool Shipped(const std::string& scene) {
    const std::string file = std::string(DRAVENTA_CONTENT_DIR) + "/scenes/" + scene + ".json";
    return std::filesystem::exists(file);
}

class ShippedPlacesTest : public place_testing::FreshProcess {};

// Every place that is in the game loads from its file and plays its first seconds with nothing
// to warn about; places still to come are passed over.
TEST_F(ShippedPlacesTest, EveryShippedPlaceLoadsAndStartsWithoutWarnings) {
    int shipped = 0;
    for (const PlaceScene& scene : PlaceScenes()) {
        if (!Shipped(scene.name)) continue;
        ++shipped;
        Reset();
        game::GameMode::GameType() = scene.mode;
        log_.Clear();
        place_testing::Place place(DRAVENTA_CONTENT_DIR);
        place.runtime().scenes().LoadScene(scene.name);
        place.RunSeconds(3);
        EXPECT_EQ(place.scene().name(), scene.name);
        for (const engine::LogEntry& line : log_.Entries())
            EXPECT_LT(line.level, engine::LogLevel::Warning) << scene.name << ": " << line.message;
    }
    EXPECT_GE(shipped, 2) << "the house and its multiplayer variant are shipped";
}

}  // namespace

/*
 * Turns the name of a sign into the name of the scene it starts. SceneFor tries the two tutorial
 * names first, then walks kSigns and lets IsSignOf compare the name with each place. The mode then
 * picks one of the two scenes in the matching row.
 */
#include "game/frontend/PlaceSigns.h"

#include <array>

namespace game {
namespace {

struct Sign {
    std::string_view place;
    std::string_view singlePlayerScene;
    std::string_view multiplayerScene;
};

// A place's signs are "<place>Sign" and "<place>PlaySign".
constexpr std::array<Sign, 9> kSigns = {{
    {"House", "Game", "GameMultiplayer"},
    {"Garden", "Garden1", "GardenMultiplayer2"},
    {"School", "Classroom", "ClassroomMultiplayer"},
    {"Farm", "Farm", "FarmMultiplayer"},
    {"Playground", "Playground", "PlaygroundMultiplayer"},
    {"Beach", "Beach", "BeachMultiplayer"},
    {"Supermarket", "Supermarket", "SupermarketMultiplayer"},
    {"FastFood", "FastFood", "FastFoodMultiplayer"},
    {"Forest", "NatureOutdoor", "NatureOutdoorMultiplayer"},
}};

// What follows the place must match exactly: "FarmPlaySign" leaves "PlaySign" and belongs to Farm,
// while "FarmSign2" leaves "Sign2" and does not.
bool IsSignOf(std::string_view signName, std::string_view place) {
    if (!signName.starts_with(place)) return false;
    const std::string_view rest = signName.substr(place.size());
    return rest == "Sign" || rest == "PlaySign";
}

}  // namespace

std::optional<std::string> PlaceSigns::SceneFor(std::string_view signName, GameTypeMode mode) {
    if (signName == "TutorialPlaySign" || signName == "TutorialPlayButton")
        return std::string(TutorialScene);
    for (const Sign& sign : kSigns)
        if (IsSignOf(signName, sign.place))
            return std::string(mode == GameTypeMode::SinglePlayer ? sign.singlePlayerScene
                                                                  : sign.multiplayerScene);
    return std::nullopt;
}

}  // namespace game

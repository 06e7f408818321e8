#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

/// The places of the game, their scenes, and the fixed orders in which places unlock and
/// follow one another.
class LevelCatalogue {
public:
    /// Place name and scene name, in catalogue order.
    using Entry = std::pair<std::string_view, std::string_view>;

    /// Place name to scene name.
    static constexpr std::array<Entry, 9> LevelDict = {{{"Supermarket", "Supermarket"},
                                                        {"Beach", "Beach"},
                                                        {"House", "Game"},
                                                        {"Garden", "Garden1"},
                                                        {"School", "Classroom"},
                                                        {"Farm", "Farm"},
                                                        {"Playground", "Playground"},
                                                        {"FastFood", "FastFood"},
                                                        {"NatureOutdoor", "NatureOutdoor"}}};
    /// Place names in the order they unlock.
    static constexpr std::array<std::string_view, 7> UnlockOrder = {
        "Beach", "Supermarket", "House", "Garden", "School", "Farm", "Playground"};
    /// Scene names in the order the next-level button walks them.
    static constexpr std::array<std::string_view, 7> SceneOrder = {
        "Supermarket", "Game", "Garden1", "Classroom", "Farm", "Playground", "FastFood"};

    /// The place that a visit of the scene unlocks: the one after the scene's place in the
    /// unlock order; a scene outside the order gives the first place, the last place none ("").
    static std::string_view NextPlaceToUnlock(std::string_view sceneName);
    /// The owned-items id that records a place as unlocked ("place_" + place, lowered).
    static std::string PlaceItemId(std::string_view placeName);
    /// The scene after this one in the scene order (a scene outside it gives the first one);
    /// empty after the last.
    static std::string_view NextScene(std::string_view sceneName);
};

}  // namespace game

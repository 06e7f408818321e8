#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace game {

/// The game's achievements: id and display title, in the order of the achievements panel, and
/// the collectable animals with the number of their achievement.
class AchievementTable {
public:
    /// Prefix of every achievement id; the id is also the key of its completion flag.
    static constexpr std::string_view IdPrefix = "draventa_";

    /// Achievement id and title.
    using Entry = std::pair<std::string_view, std::string_view>;
    /// Every achievement, in panel order.
    static const std::array<Entry, 165>& Entries();

    /// Animal name (lower case) and the number of its collected-animal achievement.
    using Animal = std::pair<std::string_view, int>;
    /// The collectable animals.
    static const std::array<Animal, 18>& Animals();
};

}  // namespace game

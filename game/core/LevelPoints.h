#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The progress points of one visit of a place: the maximum the place can give and the points
/// earned, where every ungrouped reporter is worth a step and a group is worth one step however
/// many of its members report.
class LevelPoints {
public:
    /// Points of the maximum per ungrouped reporter or per group.
    static constexpr int Step = 10;

    /// Adds a scoring object or mission to the maximum (a group counts once).
    void AddToMaximum(std::string_view group);
    /// Counts a report; false when its group was already counted in this visit.
    bool Count(std::string_view group);
    /// The place's maximum.
    int maximum() const { return maximum_; }
    /// The points earned in this visit.
    int current() const { return current_; }
    /// Points earned as a share of the maximum; 0 for a place without points.
    float Share() const;

private:
    static bool TakeGroup(std::vector<std::string>& seen, std::string_view group);

    int maximum_ = 0;
    int current_ = 0;
    std::vector<std::string> maximumGroups_;
    std::vector<std::string> usedItemInteractionGroups_;
};

}  // namespace game

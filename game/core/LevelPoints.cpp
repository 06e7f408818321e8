/*
 * Tallies maximum and earned points in steps, with a separate list of seen groups for each, so
 * registering a group does not use up its one report.
 */
#include "game/core/LevelPoints.h"

#include <algorithm>

namespace game {

bool LevelPoints::TakeGroup(std::vector<std::string>& seen, std::string_view group) {
    // Ungrouped callers are not remembered, so three of them add 30.
    if (group.empty()) return true;
    if (std::find(seen.begin(), seen.end(), group) != seen.end()) return false;
    seen.emplace_back(group);
    return true;
}

void LevelPoints::AddToMaximum(std::string_view group) {
    if (TakeGroup(maximumGroups_, group)) maximum_ += Step;
}

bool LevelPoints::Count(std::string_view group) {
    if (!TakeGroup(usedItemInteractionGroups_, group)) return false;
    current_ += Step;
    return true;
}

float LevelPoints::Share() const {
    return maximum_ > 0 ? static_cast<float>(current_) / static_cast<float>(maximum_) : 0.0f;
}

}  // namespace game

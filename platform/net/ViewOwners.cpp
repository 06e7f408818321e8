/*
 * Answers every lookup by binary search over the array sorted by view id, and inserts at the place
 * that search returns, so the order survives each change.
 */
#include "platform/net/ViewOwners.h"

#include <algorithm>

namespace platform::net {

// Gives the first entry whose id is not below viewId, or the end, so callers must still compare
// the id: with ids 2 and 5, asking for 3 lands on 5.
ViewOwners::Entries::const_iterator ViewOwners::Position(std::int32_t viewId) const {
    return std::lower_bound(owners_.begin(), owners_.end(), viewId,
                            [](const Entry& entry, std::int32_t id) { return entry.first < id; });
}

std::int32_t ViewOwners::OwnerOf(std::int32_t viewId) const {
    const auto it = Position(viewId);
    return it != owners_.end() && it->first == viewId ? it->second : 0;
}

bool ViewOwners::Add(std::int32_t viewId, std::int32_t owner) {
    const auto it = Position(viewId);
    if (it != owners_.end() && it->first == viewId) return false;
    owners_.insert(it, Entry{viewId, owner});
    return true;
}

void ViewOwners::Remove(std::int32_t viewId) {
    const auto it = Position(viewId);
    if (it != owners_.end() && it->first == viewId) owners_.erase(it);
}

std::vector<std::int32_t> ViewOwners::TakeOwnedBy(std::int32_t owner) {
    std::vector<std::int32_t> taken;
    // The array is walked in id order, which makes the collected ids ascending.
    std::erase_if(owners_, [&](const Entry& entry) {
        if (entry.second != owner) return false;
        taken.push_back(entry.first);
        return true;
    });
    return taken;
}

}  // namespace platform::net

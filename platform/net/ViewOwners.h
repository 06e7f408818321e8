#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace platform::net {

/// The networked objects of a room by view id, with the player who owns each. Kept as one sorted
/// array, which a room's few objects fit in a few cache lines of, because every view state
/// looks its writer up here.
class ViewOwners {
public:
    /// The owner of view viewId (player ids start at 1), 0 when there is no such object.
    std::int32_t OwnerOf(std::int32_t viewId) const;
    /// Adds view viewId owned by owner; false when it exists.
    bool Add(std::int32_t viewId, std::int32_t owner);
    /// Removes view viewId if it exists.
    void Remove(std::int32_t viewId);
    /// Removes the views owner owns and returns them in ascending order.
    std::vector<std::int32_t> TakeOwnedBy(std::int32_t owner);

private:
    using Entry = std::pair<std::int32_t, std::int32_t>;  // view id, owner
    using Entries = std::vector<Entry>;
    Entries::const_iterator Position(std::int32_t viewId) const;

    Entries owners_;  // by view id
};

}  // namespace platform::net

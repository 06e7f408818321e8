/*
 * Registers views under their owners in mixed order, then checks lookup, removal and taking a
 * player's views.
 */
#include "platform/net/ViewOwners.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace platform::net::testing {
namespace {

TEST(ViewOwnersTest, FindsOwnersWhateverOrderViewsCameInAndHandsAPlayersViewsBackInOrder) {
    ViewOwners owners;
    const std::vector<std::pair<std::int32_t, std::int32_t>> added = {
        {3002, 3}, {1001, 1}, {2005, 2}, {1003, 1}, {2001, 2}, {1002, 1}};
    for (const auto& [view, owner] : added) EXPECT_TRUE(owners.Add(view, owner)) << view;
    EXPECT_FALSE(owners.Add(2005, 3)) << "a view exists once";
    for (const auto& [view, owner] : added) EXPECT_EQ(owners.OwnerOf(view), owner) << view;
    // An unknown view yields 0, so 0 cannot serve as an owner's id.
    EXPECT_EQ(owners.OwnerOf(1004), 0);
    EXPECT_EQ(owners.OwnerOf(9999), 0);
    owners.Remove(2001);
    EXPECT_EQ(owners.OwnerOf(2001), 0);
    // Sorted by id, though added as 1001, 1003, 1002. Taking also removes them, while other owners
    // keep theirs.
    EXPECT_EQ(owners.TakeOwnedBy(1), (std::vector<std::int32_t>{1001, 1002, 1003}));
    EXPECT_EQ(owners.OwnerOf(1002), 0);
    EXPECT_EQ(owners.OwnerOf(2005), 2);
    EXPECT_EQ(owners.OwnerOf(3002), 3);
}

}  // namespace
}  // namespace platform::net::testing

/*
 * Checks that a board's stored best changes only for a higher score, that boards stay separate,
 * and that the best ends up in the preference store.
 */
#include "engine/settings/PreferenceStore.h"
#include "platform/leaderboard/LocalLeaderboard.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalLeaderboardTest, KeepsTheBestScoreOfEachBoard) {
    auto store = engine::PreferenceStore::InMemory();
    platform::LocalLeaderboard board(*store);
    EXPECT_EQ(board.BestScore("DogJump"), 0);
    EXPECT_TRUE(board.ReportScore("DogJump", 0)) << "a first score counts even when it is 0";
    EXPECT_TRUE(board.ReportScore("DogJump", 12));
    EXPECT_FALSE(board.ReportScore("DogJump", 7));
    EXPECT_FALSE(board.ReportScore("DogJump", 12));
    EXPECT_TRUE(board.ReportScore("Garden1", 3));
    EXPECT_EQ(board.BestScore("DogJump"), 12);
    EXPECT_EQ(board.BestScore("Garden1"), 3);
    // Reads the store directly to pin the key, which is "leaderboard_" followed by the board name.
    EXPECT_EQ(store->GetInt("leaderboard_DogJump", -1), 12);
}

}  // namespace

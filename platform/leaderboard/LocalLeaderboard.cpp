/*
 * Stores one integer per board under a prefixed key and replaces it only with a higher score.
 */
#include "platform/leaderboard/LocalLeaderboard.h"

#include "engine/settings/PreferenceStore.h"

#include <string>

namespace platform {

bool LocalLeaderboard::ReportScore(std::string_view board, int score) {
    const std::string key = std::string(KeyPrefix) + std::string(board);
    // The key test lets a first score of 0 or less be stored; a tie is no new best.
    if (store_.HasKey(key) && score <= store_.GetInt(key, 0)) return false;
    return store_.SetInt(key, score);
}

int LocalLeaderboard::BestScore(std::string_view board) const {
    return store_.GetInt(std::string(KeyPrefix) + std::string(board), 0);
}

}  // namespace platform

#pragma once

#include "platform/leaderboard/Leaderboard.h"

namespace engine {
class PreferenceStore;
}

namespace platform {

/// The leaderboard of this computer: the best score of each board, kept in the profile's
/// settings under "leaderboard_" + board.
class LocalLeaderboard : public Leaderboard {
public:
    /// Settings key prefix of the boards.
    static constexpr std::string_view KeyPrefix = "leaderboard_";

    /// A leaderboard kept in a settings store.
    explicit LocalLeaderboard(engine::PreferenceStore& store) : store_(store) {}
    /// Keeps the score when it beats the board's best.
    bool ReportScore(std::string_view board, int score) override;
    /// The board's best score.
    int BestScore(std::string_view board) const override;

private:
    engine::PreferenceStore& store_;
};

}  // namespace platform

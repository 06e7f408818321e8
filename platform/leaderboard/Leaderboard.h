#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Best scores per named board.
class Leaderboard {
public:
    virtual ~Leaderboard() = default;
    /// Reports a score to a board; true when it is the board's new best.
    virtual bool ReportScore(std::string_view board, int score) = 0;
    /// The board's best score (0 when none was reported).
    virtual int BestScore(std::string_view board) const = 0;
};

}  // namespace platform

#pragma once

namespace game {

/// The swinging game's lasting scores in the settings store: "lastScore", "bestScore" (only
/// ever raised) and "availableGem" (the gems of every round added up).
class SwingScores {
public:
    /// The stored best score.
    static int Best();
    /// The stored gem total.
    static int Gems();
    /// Stores a finished round's score and collected gems.
    static void SaveRound(int score, int collectedGems);
};

}  // namespace game

#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// A panel line that shows a leaderboard's best score whenever the panel is shown.
class LeaderboardPanel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LeaderboardPanel";
    /// The board shown (a scene or mini-game name).
    std::string Board;
    /// The label that shows the best score.
    engine::Handle<engine::Text> BestScoreText;

    /// Shows the board's best score.
    void OnEnable() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("Board", &LeaderboardPanel::Board)
            .Field("BestScoreText", &LeaderboardPanel::BestScoreText);
    }
};

}  // namespace game

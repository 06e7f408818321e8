#pragma once

#include "engine/calendar/DateTime.h"
#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// Sets the process-wide play-time bonus from the days since the game first ran.
class TimePlayedModifier : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TimePlayedModifier";

    /// Multiplier of collected coins and diamonds (1 at process start).
    static int& ScoreBonusModifier();
    /// When the game first ran.
    static engine::DateTime& DateGameInstalled();

    /// Reads (or on the first run stores) the install date and raises the bonus.
    void Awake() override;
    /// The bonus after a number of days since the first run, never below the current one.
    static int BonusForDays(double days, int current);
};

}  // namespace game

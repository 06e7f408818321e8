/*
 * Works out how long ago the game was first run and turns that into the process-wide score bonus.
 * Awake takes the install date from the settings or stores the current time there, then passes the
 * elapsed days through BonusForDays. Both results live in GameProcessState, where other code
 * reaches them through the two static accessors.
 */
#include "game/core/TimePlayedModifier.h"

#include "engine/calendar/WallClock.h"
#include "engine/core/Log.h"
#include "game/core/GameProcessState.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

#include <array>
#include <utility>

namespace game {

void TimePlayedModifier::Awake() {
    const engine::DateTime now = engine::WallClock::Now();
    const engine::DateTime stored = SettingsStore::Get(SettingsKeys::DateGameInstalledKey);
    // An unreadable stored date also comes back as the minimum date, so it is treated like a first
    // run and overwritten with the current time.
    if (stored.IsMinValue()) {
        engine::Log::Info("TimePlayedModifier : first install");
        DateGameInstalled() = now;
        SettingsStore::Set(SettingsKeys::DateGameInstalledKey, now);
    } else {
        engine::Log::Info("TimePlayedModifier : from Save");
        DateGameInstalled() = stored;
    }
    // The division keeps fractions: 36 hours count as 1.5 days, which already passes the one-day
    // step.
    const double days = static_cast<double>(now.Ticks() - DateGameInstalled().Ticks()) /
                        static_cast<double>(engine::DateTime::TicksPerDay);
    ScoreBonusModifier() = BonusForDays(days, ScoreBonusModifier());
    engine::Log::Infof("DateGameInstalled : {}", DateGameInstalled().Ticks());
    engine::Log::Infof("DaysInstalled : {}", days);
    engine::Log::Infof("ScoreBonusModifier : {}", ScoreBonusModifier());
}

int TimePlayedModifier::BonusForDays(double days, int current) {
    static constexpr std::array<std::pair<double, int>, 5> kSteps = {
        {{1, 2}, {2, 3}, {5, 4}, {14, 5}, {30, 6}}};
    int bonus = current;
    // The steps ascend, so the last one passed wins: 3 days pass 1 and 2 and give 3. Exactly 1 day
    // passes none and keeps the current value.
    for (const auto& [afterDays, stepBonus] : kSteps)
        if (days > afterDays) bonus = stepBonus;
    return bonus;
}

int& TimePlayedModifier::ScoreBonusModifier() {
    return GameProcessState::Get().scoreBonusModifier;
}

engine::DateTime& TimePlayedModifier::DateGameInstalled() {
    return GameProcessState::Get().dateGameInstalled;
}

}  // namespace game

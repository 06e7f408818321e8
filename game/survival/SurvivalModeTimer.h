#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// The survival round's clock: counts the seconds down on its label, asks the round for the
/// rewards due at each second and ends the round as survived when it runs out.
class SurvivalModeTimer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SurvivalModeTimer";
    /// Seconds below which the label turns red.
    static constexpr int kRedBelow = 10;

    /// The label that shows the time left.
    engine::Handle<engine::Text> timerLabel;
    /// Seconds left in the round.
    int secondsLeft = 180;

    /// Shows the time, pays its reward and ticks every second, the first one second later.
    void StartTimer();
    /// Stops the ticking.
    void StopTimer();
    /// One second passed.
    void UpdateTimer();
    /// The time left as minutes and seconds ("3:00", "1:05").
    std::string TimeLeft() const;

    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void WriteTime();
};

}  // namespace game

#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// The tutorial's countdown: shows minutes and seconds, turns red from ten seconds on, and when
/// the last second is gone shows the finished label and leaves the tutorial.
class TutorialTimer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TutorialTimer";
    /// The clock's label.
    engine::Handle<engine::Text> timerLabel;
    /// Seconds left on the clock.
    int secondsLeft = 60;
    /// Shown when the time is up.
    engine::Handle<engine::GameObject> TutorialFinishedLabel;

    /// Shows the time and ticks every second from a second on.
    void StartTimer();
    /// The clock text of a number of seconds ("1:00", "0:59").
    static std::string ClockText(int seconds);
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void Tick();
    void ShowTime();
};

}  // namespace game

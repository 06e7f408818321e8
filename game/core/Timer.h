#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// The time-trial clock: counts down a second at a time on its label and ends the time trial
/// at zero.
class Timer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Timer";
    /// Seconds a time trial lasts.
    int Seconds = 180;

    /// Starts counting down from Seconds; the first tick comes after one second.
    void StartTimer();
    /// One second passed.
    void Tick();
    /// Seconds left.
    int secondsLeft() const { return secondsLeft_; }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("Seconds", &Timer::Seconds)
            .Operation("StartTimer", &Timer::StartTimer)
            .Operation("Tick", &Timer::Tick);
    }

private:
    int secondsLeft_ = 0;
};

}  // namespace game

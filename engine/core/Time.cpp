#include "engine/core/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

int Time::BeginFrame(float realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
    realSeconds = std::min(realSeconds, maximumDeltaTime);
    unscaledDeltaTime_ = realSeconds;
    unscaledTime_ += realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    // A tiny tolerance keeps a frame of exactly one fixed step from losing it to rounding.
    constexpr double kTolerance = 1e-7;
    const double whole = std::floor((accumulator_ + kTolerance) / fixedDeltaTime_);
    // Compared as a double first: a huge time scale must not overflow the step count.
    int steps = whole > 0 ? static_cast<int>(std::min<double>(whole, INT_MAX)) : 0;
    if (steps > maxFixedStepsPerFrame) {
        steps = maxFixedStepsPerFrame;
        accumulator_ = steps * static_cast<double>(fixedDeltaTime_);
    }
    accumulator_ -= steps * static_cast<double>(fixedDeltaTime_);
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

void Time::BeginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += fixedDeltaTime_;
}

void Time::EndFixedStep() {
    inFixedStep_ = false;
}

}  // namespace engine

#pragma once

#include "engine/calendar/DateTime.h"

namespace engine {

/// The device's local date and time, which a run can pin to a fixed moment and move on (or back)
/// by a span, as a player who changes the device's clock would.
class WallClock {
public:
    /// The pinned moment, or the real local time with its UTC offset.
    static DateTime Now();
    /// Pins Now() to a fixed moment (for the rest of the process, or until its state is reset).
    static void SetFixed(const DateTime& moment);
    /// Moves Now() by a number of seconds (negative: back) from here on, pinned or not.
    static void Advance(double seconds);
};

}  // namespace engine

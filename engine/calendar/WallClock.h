#pragma once

#include "engine/calendar/DateTime.h"

namespace engine {

/// The device's local date and time, which tests can pin to a fixed moment.
class WallClock {
public:
    /// The pinned moment, or the real local time with its UTC offset.
    static DateTime Now();
    /// Pins Now() to a fixed moment (for the rest of the process, or until its state is reset).
    static void SetFixed(const DateTime& moment);
};

}  // namespace engine

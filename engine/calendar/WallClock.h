#pragma once

#include "engine/calendar/DateTime.h"

#include <optional>

namespace engine {

/// The device's local date and time, which tests can pin to a fixed moment.
class WallClock {
public:
    /// The pinned moment, or the real local time with its UTC offset.
    static DateTime Now();
    /// Pins Now() to a fixed moment.
    static void SetFixed(const DateTime& moment);
    /// Goes back to the real local time.
    static void ResetForTests();

private:
    static std::optional<DateTime> fixed_;
};

}  // namespace engine

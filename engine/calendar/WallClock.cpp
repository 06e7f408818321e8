/*
 * Gives the current local time, or a pinned moment in its place, plus a running shift. The pin and
 * the shift live together in one PinnedMoment taken from ProcessState, so what SetFixed and
 * Advance store there reaches later calls of Now().
 */
#include "engine/calendar/WallClock.h"

#include "engine/core/ProcessState.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

struct PinnedMoment {
    std::optional<DateTime> moment;
    double shiftSeconds = 0;
};

DateTime RealLocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    DateTime::Fields fields;
    fields.year = local.tm_year + 1900;
    fields.month = local.tm_mon + 1;
    fields.day = local.tm_mday;
    fields.hour = local.tm_hour;
    fields.minute = local.tm_min;
    // A leap second shows as second 60; fold it into 59.
    fields.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // Nanoseconds to ticks of 100 ns: 123456789 becomes 1234567.
    fields.fraction = static_cast<int>(now.tv_nsec / 100);
    // tm_gmtoff is in seconds east of UTC, so 19800 becomes 330 minutes. Fields that FromFields
    // refuses yield a default DateTime.
    return DateTime::FromFields(fields, static_cast<int>(local.tm_gmtoff / 60))
        .value_or(DateTime());
}

}  // namespace

DateTime WallClock::Now() {
    const PinnedMoment& clock = ProcessState::Get<PinnedMoment>();
    const DateTime base = clock.moment ? *clock.moment : RealLocalTime();
    return clock.shiftSeconds == 0 ? base : base.AddSeconds(clock.shiftSeconds);
}

// Leaves the shift alone: after Advance(60), pinning 12:00:00 makes Now() return 12:01:00.
void WallClock::SetFixed(const DateTime& moment) {
    ProcessState::Get<PinnedMoment>().moment = moment;
}

void WallClock::Advance(double seconds) {
    ProcessState::Get<PinnedMoment>().shiftSeconds += seconds;
}

}  // namespace engine

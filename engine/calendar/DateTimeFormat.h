#pragma once

#include "engine/calendar/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The two text forms dates are saved in: the ISO 8601 round-trip form with seven fractional
/// digits and the UTC offset, and the default form "MM/dd/yyyy HH:mm:ss".
class DateTimeFormat {
public:
    /// For example "2026-12-23T04:44:13.1234567+00:00".
    static std::string ToRoundTrip(const DateTime& date);
    /// Reads "yyyy-MM-ddTHH:mm:ss", optionally followed by 1 to 7 fractional digits after a dot
    /// and by "Z" or an offset "+hh:mm"/"-hh:mm"; nothing when the text is anything else.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    /// For example "12/23/2026 04:44:13" (whole seconds; the offset is not written).
    static std::string ToDefault(const DateTime& date);
    /// Reads exactly "MM/dd/yyyy HH:mm:ss"; nothing when the text is anything else.
    static std::optional<DateTime> ParseDefault(std::string_view text);
};

}  // namespace engine

// Times and durations as 64-bit counts of 100 nanoseconds; times count from the start of year 1. They exceed
// a double's precision, so a time never passes through one. Whether a time is UTC or local is up to its
// owner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

using Ticks = int64_t;

inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
inline constexpr Ticks kUnixEpochTicks = 719'162 * kTicksPerDay;

struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

Ticks ToTicks(const CalendarTime& time);
CalendarTime ToCalendar(Ticks time);

// Midnight at the start of the day that holds `time`.
constexpr Ticks StartOfDay(Ticks time) {
    return time - time % kTicksPerDay;
}

// For durations only.
Ticks SecondsToTicks(double seconds);
constexpr double TicksToSeconds(Ticks duration) {
    return static_cast<double>(duration) / kTicksPerSecond;
}

// Reads "2030-01-31", with an optional " 09:00[:00[.123]]" or "T09:00..." and an optional zone ("Z",
// "+09:00"). A text with a zone gives UTC; one without has `assumed_utc_offset` taken off.
std::optional<Ticks> TryParseTime(std::string_view text, Ticks assumed_utc_offset = 0);

// Replaces yyyy, MM, dd, HH, hh (01 to 12), mm, ss, fff and tt (AM or PM) in `pattern`.
std::string FormatTime(Ticks time, std::string_view pattern);
// "2030-01-31T09:00:00.000Z"
std::string FormatIsoTime(Ticks utc);

// The machine's own clock and zone. Only the main functions read them; everything else is handed a clock.
Ticks SystemUtcNow();
Ticks SystemUtcOffset();

}  // namespace ember

/*
 * Writes durations as clock text, with hours that run on past 24 instead of turning into days.
 */
#include "game/core/util/timer_text.h"

#include <algorithm>
#include <cstdint>

#include "base/format.h"

namespace ember {

std::string TimerText(Ticks duration) {
    duration = std::max<Ticks>(0, duration);
    const Ticks hours = duration / kTicksPerHour;
    const std::string rest =
        Format("{0:00}:{1:00}", duration / kTicksPerMinute % 60, duration / kTicksPerSecond % 60);
    return hours > 0 ? Format("{0:00}:{1}", hours, rest) : rest;
}

std::string SecondsTimerText(std::int64_t seconds) {
    // Clamped before the multiplication, so that a huge count cannot overflow the ticks.
    return TimerText(std::clamp<std::int64_t>(seconds, 0, INT64_MAX / kTicksPerSecond) * kTicksPerSecond);
}

}  // namespace ember

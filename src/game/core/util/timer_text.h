#pragma once

#include <cstdint>
#include <string>

#include "base/ticks.h"

namespace ember {

// "05:07" below an hour and "49:05:03" from there on, in whole seconds. A negative duration reads "00:00".
std::string TimerText(Ticks duration);
// The same, of whole seconds.
std::string SecondsTimerText(std::int64_t seconds);

}  // namespace ember

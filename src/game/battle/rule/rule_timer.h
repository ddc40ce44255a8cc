#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace ember {

// The countdown of a timed level, in tenths of a second of real time.
class RuleTimer {
public:
    void Set(float seconds) { total_time = elapsed_time = seconds; }
    // Start it on the rule that owns the timer.
    Routine Play();
    void Stop() { is_playing = false; }

    // The time left, and the time used.
    std::string GetTimer() const;
    std::string GetElapsedTimer() const;

    float total_time = 0;
    // Counts down: it is the time that is left.
    float elapsed_time = 0;
    bool is_playing = false;
};

}  // namespace ember

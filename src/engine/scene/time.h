#pragma once

#include <cstdint>

namespace ember {

// The clock of the current frame, in seconds. The scene advances it.
struct Time {
    static constexpr double kFixedDelta = 0.02;
    // After a stall, game time moves on by no more than this.
    static constexpr double kLongestDelta = 1.0 / 3;

    static Time& main();

    int64_t frame = 0;
    double scale = 1;

    // Game time: scaled, and capped in long frames.
    double now = 0;
    double delta = 0;
    double smooth_delta = 0;

    // Real time: never capped, and it includes time spent suspended.
    double unscaled_now = 0;
    double unscaled_delta = 0;
};

}  // namespace ember

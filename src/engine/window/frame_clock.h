#pragma once

#include <chrono>

namespace ember {

// Paces frames by sleeping, and tells how long each one took.
class FrameClock {
public:
    struct Tick {
        double seconds = 0;
        // Not part of `seconds`: how long the whole machine was suspended meanwhile.
        double suspended_seconds = 0;
    };

    FrameClock();

    // Sleeps until the next frame is due. A late frame is not made up for.
    Tick WaitForFrame(int frames_per_second);

private:
    std::chrono::steady_clock::time_point due_;
    std::chrono::steady_clock::time_point last_tick_;
    double suspended_so_far_;
};

}  // namespace ember

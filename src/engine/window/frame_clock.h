#pragma once

#include <functional>

namespace ember {

// Paces frames by sleeping, and tells how long each one took.
class FrameClock {
public:
    // The clocks that it reads, in seconds, and its way of sleeping. Tests bring their own.
    struct Clocks {
        // The machine's own: CLOCK_MONOTONIC, which stands still while the machine is suspended, and
        // CLOCK_BOOTTIME, which runs on.
        static Clocks System();

        std::function<double()> awake;
        std::function<double()> since_boot;
        // Until `awake` reads at least that.
        std::function<void(double awake)> sleep_until;
    };

    struct Tick {
        double seconds = 0;
        // Not part of `seconds`: how long the whole machine was suspended meanwhile.
        double suspended_seconds = 0;
    };

    explicit FrameClock(Clocks clocks = Clocks::System());

    // Sleeps until the next frame is due. A late frame is not made up for.
    Tick WaitForFrame(int frames_per_second);

private:
    double SuspendedSinceBoot() const { return clocks_.since_boot() - clocks_.awake(); }

    Clocks clocks_;
    double due_;
    double last_tick_;
    double suspended_so_far_;
};

}  // namespace ember

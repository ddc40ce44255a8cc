/*
 * Sleeps until each frame's due time and measures the time since the last tick. Suspension shows
 * up as growth in the gap between the two clocks, and is reported apart from the frame's seconds.
 * The constructor sets the starting points, so the first wait is due at once and earlier
 * suspensions don't count.
 */
#include "engine/window/frame_clock.h"

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <utility>

namespace ember {
namespace {

constexpr double kShortestSuspension = 1;

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void SleepUntil(double awake) {
    double whole = 0;
    const double fraction = std::modf(awake, &whole);
    const timespec due{.tv_sec = static_cast<time_t>(whole), .tv_nsec = static_cast<long>(fraction * 1e9)};
    // The due time is absolute, so sleeping again after a signal does not lengthen the wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
    }
}

}  // namespace

FrameClock::Clocks FrameClock::Clocks::System() {
    return {.awake = [] { return ReadClock(CLOCK_MONOTONIC); },
            .since_boot = [] { return ReadClock(CLOCK_BOOTTIME); },
            .sleep_until = SleepUntil};
}

FrameClock::FrameClock(Clocks clocks)
    : clocks_(std::move(clocks)),
      due_(clocks_.awake()),
      last_tick_(due_),
      suspended_so_far_(SuspendedSinceBoot()) {}

FrameClock::Tick FrameClock::WaitForFrame(int frames_per_second) {
    clocks_.sleep_until(due_);
    const double now = clocks_.awake();
    const double period = 1.0 / std::max(1, frames_per_second);
    // At 50 frames per second with a frame due at 10.00, waking at 10.005 keeps the rhythm and
    // gives 10.02; waking at 10.03 starts afresh and gives 10.05.
    due_ = (now - due_ < period ? due_ : now) + period;

    Tick tick{.seconds = now - std::exchange(last_tick_, now)};
    const double suspended = SuspendedSinceBoot() - suspended_so_far_;
    // The clocks are read one after the other, so tiny differences are normal. A shorter gap is
    // not added to suspended_so_far_ and so carries over: 0.4 and then 0.7 seconds are reported as
    // 1.1.
    if (suspended >= kShortestSuspension) {
        tick.suspended_seconds = suspended;
        suspended_so_far_ += suspended;
    }
    return tick;
}

}  // namespace ember

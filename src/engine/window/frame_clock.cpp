#include "engine/window/frame_clock.h"

#include <time.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kShortestSuspension = 1;

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The first of these clocks runs on while the machine is suspended; the second stands still.
double SuspendedSinceBoot() {
    return ReadClock(CLOCK_BOOTTIME) - ReadClock(CLOCK_MONOTONIC);
}

}  // namespace

FrameClock::FrameClock() : due_(Clock::now()), last_tick_(due_), suspended_so_far_(SuspendedSinceBoot()) {}

FrameClock::Tick FrameClock::WaitForFrame(int frames_per_second) {
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(1, frames_per_second);
    due_ = (now - due_ < period ? due_ : now) + period;

    Tick tick{.seconds = std::chrono::duration<double>(now - std::exchange(last_tick_, now)).count()};
    const double suspended = SuspendedSinceBoot() - suspended_so_far_;
    if (suspended >= kShortestSuspension) {
        tick.suspended_seconds = suspended;
        suspended_so_far_ += suspended;
    }
    return tick;
}

}  // namespace ember

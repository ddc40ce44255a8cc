#pragma once

#include <chrono>
#include <ctime>
#include <span>
#include <utility>

namespace ember {

// The processor time that this thread has had, which other work on a busy machine does not add to.
inline std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// The processor time of each of a run of steps on this thread, at two readings of ThreadTime in all, which
// asks the system each time: each step is timed by the steady clock, which costs far less to read, and the
// processor time of the run is shared out among them in proportion. Nothing is timed when `costs` is empty.
class StepTimes {
public:
    explicit StepTimes(std::span<std::chrono::nanoseconds> costs) : costs_(costs) {
        if (costs_.empty()) return;
        start_ = ThreadTime();
        step_start_ = first_ = std::chrono::steady_clock::now();
    }

    // Once step `i` is done, in order.
    void End(std::size_t i) {
        if (costs_.empty()) return;
        const auto now = std::chrono::steady_clock::now();
        costs_[i] = now - std::exchange(step_start_, now);
    }

    // Once all are done.
    void Share() {
        if (costs_.empty()) return;
        const auto processor = ThreadTime() - start_;
        const auto wall = step_start_ - first_;
        if (wall <= wall.zero()) return;
        const double share = std::chrono::duration<double>(processor) / wall;
        for (auto& cost : costs_) {
            cost = std::chrono::duration_cast<std::chrono::nanoseconds>(cost * share);
        }
    }

private:
    std::span<std::chrono::nanoseconds> costs_;
    std::chrono::nanoseconds start_{};
    std::chrono::steady_clock::time_point first_{}, step_start_{};
};

}  // namespace ember

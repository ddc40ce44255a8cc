#include "engine/routine/routine.h"

#include "engine/scene/time.h"

namespace ember {

Wait UntilOrTimeout(std::function<bool()> condition, double seconds) {
    return Until([condition = std::move(condition), end = Time::main().unscaled_now + seconds] {
        return condition() || Time::main().unscaled_now >= end;
    });
}

Wait WaitWithDelay(std::function<bool()> condition, double delay) {
    return Until([condition = std::move(condition), delay, since = std::optional<double>()]() mutable {
        if (!condition()) {
            since.reset();
            return false;
        }
        if (!since) since = Time::main().now;
        return *since + delay < Time::main().now;
    });
}

Routine After(Wait wait, std::function<void()> action) {
    co_await wait;
    if (action) action();
}

Routine Every(double seconds, std::function<void()> action) {
    for (double due = Time::main().now;;) {
        action();
        // Counted from when it was due, so that waits ending on frames do not add up to a drift.
        due = std::max(due + seconds, Time::main().now);
        co_await Seconds(due - Time::main().now);
    }
}

}  // namespace ember

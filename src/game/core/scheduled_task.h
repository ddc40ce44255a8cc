#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/ticks.h"

namespace ember {

// A timer on the server clock: see TrueTime::Schedule. It leaves the clock by itself when it is destroyed.
class ScheduledTask {
public:
    struct NextCall {
        static NextCall At(std::function<void()> action, Ticks utc) { return {utc, std::move(action)}; }
        // Rounded to whole milliseconds, halves to even.
        static NextCall InSeconds(std::function<void()> action, float seconds);

        Ticks time = 0;
        std::function<void()> action;
    };

    ScheduledTask() = default;
    ScheduledTask(const ScheduledTask&) = delete;
    ScheduledTask& operator=(const ScheduledTask&) = delete;
    virtual ~ScheduledTask();

    // The first call, asked for when the task is scheduled.
    virtual std::optional<NextCall> OnStart(Ticks time) = 0;
    // A due action runs on every tick until it sets a later call. Without a next call the task unschedules
    // itself.
    virtual void Update(Ticks current_time);

    void SetNextCall(std::function<void()> action, float seconds) {
        next_call = NextCall::InSeconds(std::move(action), seconds);
    }

    // Scheduling a task replaces any other with the same identifier.
    std::optional<std::string> unique_id;
    std::optional<NextCall> next_call;
};

}  // namespace ember

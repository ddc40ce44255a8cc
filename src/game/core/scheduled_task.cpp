/*
 * Turns a delay into a due time on the server clock and, at each tick of that clock, runs the
 * action that has fallen due.
 */
#include "game/core/scheduled_task.h"

#include "base/log.h"
#include "base/numbers.h"
#include "game/core/true_time.h"

namespace ember {

ScheduledTask::NextCall ScheduledTask::NextCall::InSeconds(std::function<void()> action, float seconds) {
    // Throws while the time is unknown, as TrueTime::Now() does.
    const Ticks span = Saturate(RoundHalfToEven(seconds * 1000.f)) * kTicksPerMillisecond;
    return At(std::move(action), TrueTime::Now() + span);
}

ScheduledTask::~ScheduledTask() {
    TrueTime::Unschedule(*this);
}

void ScheduledTask::Update(Ticks current_time) {
    if (!next_call) return TrueTime::Unschedule(*this);
    // A copy, because the action usually replaces itself.
    if (next_call->time <= current_time) Guarded("scheduled task", std::function(next_call->action));
}

}  // namespace ember

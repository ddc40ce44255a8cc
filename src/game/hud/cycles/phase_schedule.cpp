/*
 * Keeps the start, the length and the time spent before that start, from which the end of the
 * phase follows. Run hands the task to TrueTime, which calls OnStart with the present time.
 */
#include "game/hud/cycles/phase_schedule.h"

#include "game/core/true_time.h"
#include "game/core/util/timer_text.h"

namespace ember {

PhaseSchedule::PhaseSchedule(std::string id, std::function<void()> on_end) : on_end_(std::move(on_end)) {
    unique_id = std::move(id);
}

void PhaseSchedule::Run(float duration) {
    duration_ = duration;
    TrueTime::Schedule(*this);
}

void PhaseSchedule::Stop() {
    // If 12 of 30 seconds have passed, 12 are kept, and the next start ends 18 seconds later.
    if (IsPlaying() && TrueTime::IsKnown()) elapsed_ += TrueTime::Now() - *start_time_;
    start_time_.reset();
    TrueTime::Unschedule(*this);
}

float PhaseSchedule::Refresh(float duration) {
    if (!IsPlaying()) return 0;
    // exchange stores the new length and returns the old: from 30 to 35 gives 5.
    const float change = duration - std::exchange(duration_, duration);
    TrueTime::ReSchedule(unique_id, EndTime());
    return change;
}

Ticks PhaseSchedule::Remaining() const {
    return IsPlaying() && TrueTime::IsKnown() ? std::max<Ticks>(EndTime() - TrueTime::Now(), 0) : 0;
}

double PhaseSchedule::GetProgression() const {
    return duration_ > 0 ? TicksToSeconds(Remaining()) / duration_ : 0;
}

std::string PhaseSchedule::GetTimer() const {
    return IsPlaying() && TrueTime::IsKnown() ? TimerText(Remaining()) : "...";
}

std::optional<ScheduledTask::NextCall> PhaseSchedule::OnStart(Ticks now) {
    start_time_ = now;
    return NextCall::At([this] { End(); }, EndTime());
}

void PhaseSchedule::End() {
    // Stop adds the time just spent, so the reset must follow it, and the callback comes last,
    // when the schedule is ready for another phase.
    Stop();
    elapsed_ = 0;
    on_end_();
}

}  // namespace ember

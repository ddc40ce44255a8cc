#pragma once

#include <functional>
#include <string>

#include "game/core/scheduled_task.h"

namespace ember {

// Times one phase of a cycle on the server clock. A phase that is stopped goes on later with the time it had
// left.
class PhaseSchedule final : public ScheduledTask {
public:
    PhaseSchedule(std::string id, std::function<void()> on_end);

    // Starts a phase of that length in seconds, or resumes the one that was stopped.
    void Run(float duration);
    void Stop();
    // Gives the running phase another length, and tells by how many seconds its end has moved.
    float Refresh(float duration);

    bool IsPlaying() const { return start_time_.has_value(); }
    Ticks Remaining() const;
    // The share of the phase that is still to come; 0 while none runs.
    double GetProgression() const;
    std::string GetTimer() const;

private:
    std::optional<NextCall> OnStart(Ticks now) override;
    Ticks EndTime() const { return *start_time_ + SecondsToTicks(duration_) - elapsed_; }
    void End();

    std::function<void()> on_end_;
    float duration_ = 0;
    // Spent before the last start.
    Ticks elapsed_ = 0;
    std::optional<Ticks> start_time_;
};

}  // namespace ember

#pragma once

#include <optional>
#include <string>

#include "game/core/scheduled_task.h"

namespace ember {

// Counts the daily play-time quest, a second at a time, on the server clock. The quest is complete when the
// clock reaches the time that was due at the start, even if ticks were missed.
class PlayTimeSchedule final : public ScheduledTask {
public:
    PlayTimeSchedule() { unique_id = "play_time"; }

    std::optional<NextCall> OnStart(Ticks time) override;
    void Stop();

    bool IsPlaying() const { return next_time.has_value(); }
    // The quest's goal.
    static Ticks CooldownTime();
    // The time played today, or "..." while the task does not run.
    std::string GetTimer() const;
    // From 0 to 1.
    double GetProgression() const;

    // When the quest is due to be complete; empty while the task is stopped or finished.
    std::optional<Ticks> next_time;

private:
    void Tick();
    bool IsAhead() const;
};

}  // namespace ember

#pragma once

#include <optional>
#include <vector>

#include "base/ticks.h"
#include "game/core/assistant.h"
#include "game/core/scheduled_task.h"

namespace ember {

// The game's clock: the server's time, fetched once and then advanced by real frame time, so that changing
// the device's clock gains nothing. It also ticks the scheduled tasks.
class TrueTime final : public IAssistant<TrueTime>, public ISystemService {
public:
    Routine SetupAsync() override;
    // Starts the clock at the server's answer.
    void SetTime(Ticks utc, Ticks zone);
    // Forgets the server's time, as a logout does: nothing that needs it runs until it is fetched again.
    void SetNull() { now_.reset(); }

    static bool IsKnown() { return Exists() && main().now_; }
    // These three throw while the time is unknown.
    static Ticks Now();
    static Ticks NowLocal() { return Now() + Zone(); }
    // Whether a new local day has begun since the local time `last_tick`.
    static bool IsNextDay(Ticks last_tick) { return NowLocal() / kTicksPerDay > last_tick / kTicksPerDay; }
    static Ticks Zone() { return main().time_zone_; }

    // All three are safe inside a task's action. A task scheduled there is ticked from the next frame, and
    // one scheduled before the time is known starts when it arrives.
    static void Schedule(ScheduledTask& task);
    static void Unschedule(ScheduledTask& task);
    static void ReSchedule(const std::optional<std::string>& unique_id, Ticks time);

    // How long the clock has run, frame by frame, while the time was known: what play time is counted in.
    // Setting the time does not move it. 0 without a clock.
    static Ticks Elapsed() { return Exists() ? main().elapsed_ : 0; }

private:
    void OnUpdate() override;

    std::optional<Ticks> now_;
    Ticks time_zone_ = 0;
    // What rounding to whole milliseconds has left over.
    double carried_milliseconds_ = 0;
    Ticks elapsed_ = 0;
    // An unscheduled task leaves an empty place until the next tick.
    std::vector<ScheduledTask*> tasks_;
};

}  // namespace ember

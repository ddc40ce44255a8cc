#pragma once

#include <optional>
#include <string>

#include "base/ticks.h"
#include "game/core/scheduled_task.h"
#include "game/data/ids/buff_id.h"
#include "game/data/rows/parameter_rows.h"
#include "game/server/change_log.h"
#include "game/server/reading.h"

namespace ember {

class TypedColumn;

// One advertisement buff. It runs down on the server clock during a battle and is paused in between:
// TrueTime::Schedule starts or resumes it from `elapsed_time`, and Stop pauses it. Its column in user_buff is
// queued when it is started or ends; the periodic save has it queue the time that it has run.
class BuffSchedule final : public ScheduledTask {
public:
    static constexpr int kMostFreeCount = 2;
    static constexpr int kNotRunning = -1;

    explicit BuffSchedule(BuffID id, int elapsed_time = kNotRunning);

    const BuffID id;
    // Seconds that had run when the buff was last started or paused; kNotRunning when it is not running.
    int elapsed_time() const { return elapsed_time_; }
    void set_elapsed_time(int seconds);
    // The free starts used today, in the column "<buff>_fc".
    int free_count() const { return free_count_; }
    void set_free_count(int count);
    // When the running buff ends; none while it is paused or not running.
    const std::optional<Ticks>& next_time() const { return next_time_; }

    const BuffDesign& design() const;
    Ticks CooldownTime() const;
    // With advertisements removed, every buff plays in every battle.
    bool IsPlaying() const;
    // The buff's factor while it plays, otherwise 1.
    double factor() const;

    std::optional<NextCall> OnStart(Ticks time) override;
    void Stop();
    // Readies the buff to run from its start, for an advertisement or a free start, and queues its column. A
    // free start queues the count that it used with it, so that neither is had twice; a start by
    // advertisement leaves the stored count alone.
    void StartByReward(bool free);

    // kNotRunning unless it is running down right now.
    int GetElapsedSecond() const;
    // What a save stores: a paused buff keeps its time.
    int SavedSeconds() const;
    float GetProgression() const;
    std::string GetTimer() const;

    // Queues the time that a save stores, for the periodic save; a column that could not be read is kept
    // until the buff next runs.
    void QueueClock() const;
    // Takes the stored seconds. Throws BadColumn for a malformed column, which is then kept as it is.
    void Deserialize(Reading, const TypedColumn& column);

private:
    void Expire();
    void Queue() const;

    Saved<int> elapsed_time_;
    std::optional<Ticks> start_time_;
    std::optional<Ticks> next_time_;
    Saved<int> free_count_ = 0;
    Saved<bool> unreadable_ = false;
};

}  // namespace ember

#pragma once

#include <optional>
#include <string>

#include "base/ticks.h"
#include "game/core/scheduled_task.h"
#include "game/data/ids/buff_id.h"
#include "game/data/rows/parameter_rows.h"

namespace ember {

// One advertisement buff. It runs down on the server clock during a battle and is paused in between:
// TrueTime::Schedule starts or resumes it from `elapsed_time`, and Stop pauses it.
class BuffSchedule final : public ScheduledTask {
public:
    static constexpr int kMostFreeCount = 2;
    static constexpr int kNotRunning = -1;

    explicit BuffSchedule(BuffID id, int elapsed_time = kNotRunning);

    const BuffID id;
    // Seconds that had run when the buff was last started or paused; the periodic save queues its column.
    int elapsed_time;
    // The free starts used today, in the column "<buff>_fc".
    int free_count() const { return free_count_; }
    void set_free_count(int count);
    std::optional<Ticks> start_time;
    std::optional<Ticks> next_time;
    // The stored column could not be read, so it is not overwritten until the buff is next started.
    bool unreadable = false;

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

private:
    void Expire();

    int free_count_ = 0;
};

}  // namespace ember

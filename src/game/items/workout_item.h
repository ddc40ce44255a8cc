#pragma once

#include <optional>
#include <string>

#include "base/ticks.h"
#include "game/core/scheduled_task.h"
#include "game/data/ids/workout_id.h"
#include "game/data/rows/hero_rows.h"
#include "game/server/change_log.h"
#include "game/server/reading.h"
#include "game/server/table_param.h"

namespace ember {

class TypedColumn;
class WorkoutItem;

// Pays a workout's gold at the end of every cycle on the server clock. It counts the seconds of the running
// cycle, so that a restart resumes it; time away from the game is not paid.
class WorkoutSchedule final : public ScheduledTask {
public:
    explicit WorkoutSchedule(WorkoutItem& item);

    // The seconds counted in the running cycle. Setting them queues the workout's time column; as they
    // are counted, the periodic save has the workout queue them (WorkoutItem::QueueClock).
    int elapsed_time() const { return elapsed_time_; }
    void set_elapsed_time(int seconds);
    std::optional<Ticks> next_time;

    Ticks CooldownTime() const;
    std::string GetTimer() const;
    float GetProgression() const;

    std::optional<NextCall> OnStart(Ticks time) override;
    void Update(Ticks now) override;

private:
    void CheckWorkoutTime(Ticks now);
    void EndCycle();
    Ticks Remaining() const;

    WorkoutItem& item_;
    Saved<int> elapsed_time_ = 0;
    int last_workout_time_ = 0;
    Ticks next_check_ = 0;
};

// One workout, the hero's idle income. Setting its level queues its columns in user_workout, and its clock
// queues the time column.
class WorkoutItem {
public:
    explicit WorkoutItem(WorkoutID id) : id(static_cast<int>(id)), schedule(*this) {}
    WorkoutItem(const WorkoutItem&) = delete;

    const int id;
    WorkoutSchedule schedule;
    // Whether the workout page shows its cell unfolded.
    bool is_opened = false;

    int level() const { return level_; }
    void set_level(int level);
    bool retention() const { return level_ > 0; }
    bool max_level() const { return level_ >= design().max_lv; }
    const WorkoutDesign& design() const;
    std::string name() const;

    // The columns of the level and of the elapsed seconds.
    std::string key() const;
    std::string time_key() const { return key() + "_t"; }

    // Seconds per cycle.
    int workout_time() const;
    float elapsed_time() const { return static_cast<float>(schedule.elapsed_time()); }
    // Starts the income, if the workout is owned.
    void PlaySchedule();

    double GetPrice(int start_level, int last_level) const;
    // Gold per cycle; level 0 means the workout's own.
    double GetProfit(int level = 0) const;

    // Queues the seconds of the running cycle, for an owned workout whose stored time could be read.
    void QueueClock() const;
    // Takes the stored seconds. Throws BadColumn for a malformed column, which is then kept until the level
    // next changes.
    void DeserializeTime(Reading, const TypedColumn& column);

private:
    Saved<int> level_ = 0;
    Saved<bool> time_unreadable_ = false;
};

}  // namespace ember

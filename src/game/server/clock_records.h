// The records whose clocks run by themselves, the workouts and the buffs, each the type of its table
// (table_record.h).
#pragma once

#include "game/server/record_map.h"
#include "game/server/record_types.h"
#include "game/server/table_record.h"

namespace ember {

class PlayerWorkouts : public TableRecord {
public:
    PlayerWorkouts();
    ~PlayerWorkouts();

    RecordMap<WorkoutID, WorkoutItem> workout_inventory;
    WorkoutItem& operator[](WorkoutID id);

    // For the periodic save: each owned workout queues the seconds of its running cycle.
    void QueueTimes();
};

class PlayerBuffs : public TableRecord {
public:
    PlayerBuffs();
    ~PlayerBuffs();

    RecordMap<BuffID, BuffSchedule> buff_inventory;
    BuffSchedule& operator[](BuffID id);

    // For the periodic save: each buff queues the time that it has run.
    void QueueTimes();
};

}  // namespace ember

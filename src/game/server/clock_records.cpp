/*
 * Hands out workouts and buffs by id, making an entry on first use, and queues their clocks to be
 * saved.
 */
#include "game/server/clock_records.h"

#include "game/data/ids/buff_id.h"
#include "game/items/buff_schedule.h"
#include "game/items/workout_item.h"

namespace ember {

WorkoutItem& PlayerWorkouts::operator[](WorkoutID id) {
    return workout_inventory.GetOrCreate(id, id);
}

void PlayerWorkouts::QueueTimes() {
    for (const WorkoutItem& workout : workout_inventory) workout.QueueClock();
}

BuffSchedule& PlayerBuffs::operator[](BuffID id) {
    return buff_inventory.GetOrCreate(id, id);
}

void PlayerBuffs::QueueTimes() {
    // Goes over the ids, not the inventory, so operator[] makes each missing buff here; the
    // workouts' loop touches only existing entries.
    for (const auto& [id, column] : EnumNames(BuffID{})) (*this)[id].QueueClock();
}

PlayerWorkouts::PlayerWorkouts() : TableRecord(PlayerTable::user_workout) {}
PlayerWorkouts::~PlayerWorkouts() = default;
PlayerBuffs::PlayerBuffs() : TableRecord(PlayerTable::user_buff) {}
PlayerBuffs::~PlayerBuffs() = default;

}  // namespace ember

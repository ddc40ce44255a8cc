// Unlocking and levelling workouts with gold. Each change is saved with its price, or not made at all.
#pragma once

#include "game/data/ids/workout_id.h"
#include "game/items/economy/spending.h"

namespace ember {

Price WorkoutUnlockPrice(WorkoutID id);
// For a step of `levels`, which stops at the workout's last level.
Price WorkoutLevelsPrice(WorkoutID id, int levels);
// The levels that a step of `levels` really adds.
int WorkoutStep(WorkoutID id, int levels);

// False, with nothing changed, when the workout is owned already or the gold is short.
bool UnlockWorkout(WorkoutID id);
// False, with nothing changed, when it is not owned, at its last level, or the gold is short.
bool LevelUpWorkout(WorkoutID id, int levels);

}  // namespace ember

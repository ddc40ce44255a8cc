#pragma once

#include "engine/routine/routine.h"

namespace ember {

class StoredRow;

// Reads the player's raid records once in a run: one for each level of the table, under its place in the
// table rather than its id, with the best damage (at most the boss's present HP) and whether it was won. A
// column that names no level, or whose value cannot be read, is logged and skipped.
Routine LoadHugeBossRecords();
void ReadHugeBossRecords(const StoredRow& row);
// Abilities can lower a boss's HP to an earlier run's damage: each level whose best damage now reaches it is
// marked won and saved, in one change, so that the win stays should the HP rise again.
void SaveReachedWins();

}  // namespace ember

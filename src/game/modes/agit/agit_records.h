#pragma once

#include "engine/routine/routine.h"

namespace ember {

class StoredRow;

// Reads the player's agit records once in a run: one for each stage of the table, with the brothers that were
// ever killed there. A column that names no stage, or whose flags cannot be read, is logged and skipped.
Routine LoadAgitRecords();
void ReadAgitRecords(const StoredRow& row);

}  // namespace ember

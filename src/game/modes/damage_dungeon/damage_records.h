#pragma once

#include "engine/routine/routine.h"

namespace ember {

class StoredRow;

// The hub's half of the damage dungeon: sends the best damage that the device knows to the ranking, reads the
// player's rank, and loads the milestone records once in a run; then the entry page opens. A ranking that is
// being reset refuses with a message; a call that fails shows the network message. Either way the routine
// ends and nothing opens.
Routine OpenWhenRanked();

// One record for each milestone of the table, with the ones claimed before. A column that names no milestone,
// or whose flag cannot be read, is logged and skipped.
void ReadDamageRecords(const StoredRow& row);

// A new best: kept at once, whatever the ranking answers later, and queued in the player's ranking row, which
// is read again at the next start. False when `damage` is not above the best.
bool RaiseBestDamage(double damage);
// Sends the best to the damage ranking. It ends when the service has answered or given up.
Routine SendBestDamage();

// Whether the milestone can be claimed now: it is there, unclaimed, and the best has reached it.
bool CanClaimMilestone(int id);
// Pays the milestone once and saves its mark with the inventory, until the service confirms both. False when
// it cannot be claimed.
bool ClaimMilestone(int id);

}  // namespace ember

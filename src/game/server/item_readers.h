// Rebuild the live player's equipment, growth, rankings and mail from their stored rows. A column that is
// malformed or names an unknown id is logged and skipped, and loading leaves nothing queued for saving.
#pragma once

namespace ember {

class CurrentUser;
class StoredRow;

void ReadWeapons(CurrentUser& user, const StoredRow& row);
void ReadAccessories(CurrentUser& user, const StoredRow& row);
void ReadArts(CurrentUser& user, const StoredRow& row);
void ReadSkills(CurrentUser& user, const StoredRow& row);
void ReadCostumes(CurrentUser& user, const StoredRow& row);
void ReadZodo(CurrentUser& user, const StoredRow& row);
// Also starts the income of every owned workout.
void ReadWorkouts(CurrentUser& user, const StoredRow& row);
void ReadBuffs(CurrentUser& user, const StoredRow& row);
void ReadRankings(CurrentUser& user, const StoredRow& row);
void ReadMail(CurrentUser& user, const StoredRow& row);
void ReadTier(CurrentUser& user, const StoredRow& row);
void ReadContests(CurrentUser& user, const StoredRow& row);

}  // namespace ember

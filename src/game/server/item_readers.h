// Rebuild the live player's equipment, growth, rankings and mail from their stored rows. A column that is
// malformed or names an unknown id is logged and skipped, and loading leaves nothing queued for saving.
#pragma once

namespace ember {

class CurrentUser;
class Row;

void ReadWeapons(CurrentUser& user, const Row& row);
void ReadAccessories(CurrentUser& user, const Row& row);
void ReadArts(CurrentUser& user, const Row& row);
void ReadSkills(CurrentUser& user, const Row& row);
void ReadCostumes(CurrentUser& user, const Row& row);
void ReadZodo(CurrentUser& user, const Row& row);
// Also starts the income of every owned workout.
void ReadWorkouts(CurrentUser& user, const Row& row);
void ReadBuffs(CurrentUser& user, const Row& row);
void ReadRankings(CurrentUser& user, const Row& row);
void ReadMail(CurrentUser& user, const Row& row);
void ReadTier(CurrentUser& user, const Row& row);
void ReadContests(CurrentUser& user, const Row& row);

}  // namespace ember

// Readers of the two tables that every player has. Both may save a correction, so the table's keys must be
// recorded before they are called.
#pragma once

namespace ember {

class CurrentUser;
class StoredRow;

void ReadProfile(CurrentUser& user, const StoredRow& row);    // user_profile
void ReadInventory(CurrentUser& user, const StoredRow& row);  // user_inventory

}  // namespace ember

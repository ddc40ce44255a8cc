// Real-money purchases wait in the mailbox as shop ids.
#pragma once

#include <vector>

#include "game/items/economy/reward_item.h"
#include "game/server/row_update.h"

namespace ember {

// The whole list, as it is to be stored.
RowUpdate PurchaseMailUpdate();

// Credits purchases that have just been taken off the list, and saves them and the list together. Each must
// have a shop row. Gives the lines to show.
Rewards CreditPurchases(const std::vector<int>& shop_ids);

}  // namespace ember

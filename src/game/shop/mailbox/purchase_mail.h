// Real-money purchases wait in the mailbox as shop ids.
#pragma once

#include <functional>
#include <vector>

#include "game/items/economy/reward_item.h"
#include "game/server/row_update.h"

namespace ember {

// The whole list, as it is to be stored.
RowUpdate PurchaseMailUpdate();

// Takes purchases off the list (`take` does) and credits them, in one change that saves them and the list
// together. Each must have a shop row. Gives the lines to show, none when the change was refused.
Rewards CreditPurchases(const std::vector<int>& shop_ids, const std::function<void()>& take);

}  // namespace ember

// The one way to pay for something:
//
//     if (!Spend({{ItemID::game_money, price}}, [&] { user.set_rir_level(level + 1); },
//     {PlayerTable::user_profile})) return;
//     ...sounds, quests and analytics...
#pragma once

#include <functional>
#include <vector>

#include "game/data/ids/item_id.h"
#include "game/server/row_update.h"

namespace ember {

struct Price {
    // Holding exactly the amount is enough; nothing at all is needed for a zero price.
    bool CanBePaid() const;

    ItemID item{};
    double amount = 0;
    // The answer to a shortage; without one, a toast names the item.
    std::function<void()> when_short;
};

// Checks the prices in order, and answers the first that cannot be paid.
bool CheckPrices(const std::vector<Price>& prices);

// Checks, pays, runs `apply`, saves the inventory and `tables` in one transaction, and refreshes the
// abilities and the counters. When it gives false, nothing has changed.
bool Spend(const std::vector<Price>& prices, const std::function<void()>& apply,
           std::vector<RowUpdate> tables);

}  // namespace ember

// Prices, and paying them: a Change (change.h) with a price and no goods.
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

// Commits a change that pays the prices and runs `apply`, saving `tables` with what it touched. When it gives
// false, nothing has changed.
bool Spend(const std::vector<Price>& prices, const std::function<void()>& apply,
           std::vector<RowUpdate> tables);

}  // namespace ember

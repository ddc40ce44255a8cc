/*
 * Decides whether prices can be met from what the player holds, answers the first shortage, and
 * passes actual payment to Commit.
 */
#include "game/items/economy/spending.h"

#include <map>

#include "game/core/localization_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/reward_item.h"
#include "game/server/current_user.h"
#include "game/ui/toast.h"

namespace ember {

bool Price::CanBePaid() const {
    // A negative amount can never be paid, so it cannot lower a total in CheckPrices either.
    return amount == 0 || (amount > 0 && CurrentUser::main()[item] >= amount);
}

bool CheckPrices(const std::vector<Price>& prices) {
    // Two prices in one item must be met together.
    std::map<ItemID, double> totals;
    for (const Price& price : prices) {
        // With 100 held and two prices of 60 in that item, each passes alone, but the second
        // brings the total to 120 and fails.
        if (price.CanBePaid() && Price{price.item, totals[price.item] += price.amount}.CanBePaid()) continue;
        if (price.when_short) {
            price.when_short();
        } else {
            Toast::Show(0, Phrase("economy/not_enough", RewardItem::Goods(price.item, 0).Name()));
        }
        return false;
    }
    return true;
}

bool Spend(const std::vector<Price>& prices, const std::function<void()>& apply,
           std::vector<RowUpdate> tables) {
    return Commit({.prices = prices, .apply = apply, .records = std::move(tables)}).has_value();
}

}  // namespace ember
